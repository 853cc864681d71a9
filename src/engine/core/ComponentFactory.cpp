#include "engine/core/ComponentFactory.h"

#include <map>

namespace eng {
namespace {
std::map<std::string, ComponentFactory::Creator, std::less<>>& Creators() {
    static std::map<std::string, ComponentFactory::Creator, std::less<>> creators;
    return creators;
}
} // namespace

void ComponentFactory::Register(const std::string& a_oType, Creator a_oCreator) {
    Creators().emplace(a_oType, std::move(a_oCreator));
}

std::unique_ptr<Component> ComponentFactory::Create(std::string_view a_oType) {
    auto& creators = Creators();
    auto it = creators.find(a_oType);
    return it == creators.end() ? nullptr : it->second();
}

bool ComponentFactory::Has(std::string_view a_oType) {
    return Creators().find(a_oType) != Creators().end();
}

} // namespace eng
