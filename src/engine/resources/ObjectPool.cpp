/*
 * Keeps clones of one prefab for reuse. Free clones sit inactive under an inactive root object;
 * Get moves one to the caller's parent and the live list, and Release brings it back. Both lists
 * hold references that may outlive their objects, so entries are checked when used.
 */
#include "engine/resources/ObjectPool.h"

#include <algorithm>

namespace eng {
namespace {
// Entries whose object is gone or going are left out, so a count can be smaller than its list.
std::size_t CountAlive(const std::vector<Ref<GameObject>>& list) {
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const Ref<GameObject>& r) {
        GameObject* o = r.Get();
        return o && !o->IsBeingDestroyed();
    }));
}
} // namespace

ObjectPool::ObjectPool(std::shared_ptr<const Prefab> prefabData, GameObject* parent, std::size_t count)
    : m_template(std::move(prefabData)) {
    GameObject* root = GameObject::Create((m_template ? m_template->name() : std::string()) + "Pool", parent);
    // An inactive root keeps the free clones out of every frame and lets them be built
    // without enable hooks.
    root->SetActive(false);
    m_root = root;
    if (!m_template) return;
    m_free.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (GameObject* o = MakeClone()) m_free.emplace_back(o);
    }
}

GameObject* ObjectPool::MakeClone() {
    GameObject* root = m_root.Get();
    if (!root || !m_template) return nullptr;
    GameObject* o = Instantiate(*m_template, root);
    // Cleared on the clone itself, so that moving it out from under the inactive root does not
    // activate it before Get does.
    if (o) o->SetActive(false);
    return o;
}

// Takes the most recently freed clone first and builds a new one when none is left, so the pool
// grows without a limit. Returns null once the root is gone or when no clone can be made.
GameObject* ObjectPool::Get(GameObject* parent) {
    GameObject* root = m_root.Get();
    if (!root || root->IsBeingDestroyed()) return nullptr;
    GameObject* o = nullptr;
    // A free clone destroyed from outside is skipped and forgotten.
    while (!o && !m_free.empty()) {
        o = m_free.back().Get();
        m_free.pop_back();
        if (o && o->IsBeingDestroyed()) o = nullptr;
    }
    if (!o) o = MakeClone();
    if (!o) return nullptr;
    // The parent is set before activation, so the object becomes active in its final place.
    o->SetParent(parent);
    o->SetActive(true);
    m_live.emplace_back(o);
    return o;
}

bool ObjectPool::Release(GameObject* object) {
    if (!object) return false;
    auto it = std::find_if(m_live.begin(), m_live.end(),
                           [&](const Ref<GameObject>& r) { return r.Id() == object->GetInstanceID(); });
    // Refuses objects that are not on loan from this pool, including one already released, which
    // would otherwise enter the free list twice.
    if (it == m_live.end()) return false;
    m_live.erase(it);
    GameObject* root = m_root.Get();
    if (!root || object->IsBeingDestroyed()) return true; // gone anyway; nothing to keep
    object->SetActive(false);
    object->SetParent(root);
    m_free.emplace_back(object);
    return true;
}

void ObjectPool::Clear(bool destroyLive) {
    for (auto& r : m_free)
        Destroy(r.Get());
    m_free.clear();
    // Release erases from m_live, which would upset a loop running over it, so the entries are
    // moved to a local list first.
    std::vector<Ref<GameObject>> live;
    live.swap(m_live);
    for (auto& r : live) {
        if (destroyLive) {
            Destroy(r.Get());
        } else if (GameObject* o = r.Get()) {
            // Release accepts only objects listed as live, so each is put back just before its
            // call. These clones end up in the free list, which therefore need not be empty after
            // Clear(false).
            m_live.push_back(r);
            Release(o);
        }
    }
}

std::size_t ObjectPool::liveCount() const {
    return CountAlive(m_live);
}

std::size_t ObjectPool::freeCount() const {
    return CountAlive(m_free);
}

} // namespace eng
