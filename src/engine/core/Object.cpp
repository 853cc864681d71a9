/*
 * Objects enter an id-to-pointer map when constructed and leave it in the base destructor, so
 * looking up a destroyed object's id finds nothing.
 */
#include "engine/core/Object.h"

namespace eng {
namespace {
// Starts at 1 because Ref uses 0 for no object.
InstanceId g_nextId = 1;
std::unordered_map<InstanceId, Object*>& Registry() {
    static std::unordered_map<InstanceId, Object*> registry;
    return registry;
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
