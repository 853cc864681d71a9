/*
 * Keeps one table from type name to creator and makes a new component from it on request.
 */
#include "engine/core/ComponentFactory.h"

#include <map>

namespace eng {
namespace {
// std::less<> lets find take a string_view without building a std::string for each lookup.
std::map<std::string, ComponentFactory::Creator, std::less<>>& Creators() {
    static std::map<std::string, ComponentFactory::Creator, std::less<>> creators;
    return creators;
}
} // namespace

void ComponentFactory::Register(const std::string& type, Creator creator) {
    Creators().emplace(type, std::move(creator));
}

std::unique_ptr<Component> ComponentFactory::Create(std::string_view type) {
    auto& creators = Creators();
    auto it = creators.find(type);
    return it == creators.end() ? nullptr : it->second();
}

bool ComponentFactory::Has(std::string_view type) {
    return Creators().find(type) != Creators().end();
}

} // namespace eng
