#include "engine/core/Object.h"

namespace eng {
namespace {
InstanceId g_nextId = 1;
// Made at the first object and never freed, so that no order of static set-up or tear-down
// can meet it missing; a plain pointer, so the lookup of every handle inlines.
std::unordered_map<InstanceId, Object*>* g_registry = nullptr;
inline std::unordered_map<InstanceId, Object*>& Registry() {
    if (!g_registry) g_registry = new std::unordered_map<InstanceId, Object*>;
    return *g_registry;
}
} // namespace

Object::Object() : m_id(g_nextId++) {
    Registry().emplace(m_id, this);
}

Object::~Object() {
    Registry().erase(m_id);
}

Object* Object::FindById(InstanceId id) {
    auto& registry = Registry();
    auto it = registry.find(id);
    return it == registry.end() ? nullptr : it->second;
}

} // namespace eng
