#pragma once
// A pool of clones of one template, made in advance and recycled instead of created and
// destroyed. Free clones wait inactive under the pool's root object (itself inactive);
// Get hands one out active, Release takes it back. The clones live in the scene like any
// object: when the scene goes, they go with it, and the pool then makes nothing more.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace eng {

class ObjectPool {
public:
    // Makes the root under parent (or at the top level of the active scene) and
    // count clones under it. The prepared clones get Awake now and OnEnable when handed
    // out. A null template makes an empty pool that hands out nothing.
    ObjectPool(std::shared_ptr<const Prefab> prefabData, GameObject* parent, std::size_t count);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A free clone (a new one when none is left) moved under parent (or to the top
    // level of the root's scene) and activated; it keeps its local position, rotation and
    // scale. nullptr when the pool's root is gone.
    GameObject* Get(GameObject* parent = nullptr);
    template <typename T>
    T* Get(GameObject* parent = nullptr) {
        GameObject* o = Get(parent);
        return o ? o->GetComponentInChildren<T>() : nullptr;
    }
    // Deactivates a clone that was handed out and puts it back under the root. False, and
    // nothing done, for an object this pool has not handed out (or has taken back already).
    bool Release(GameObject* object);
    // Destroys the free clones; takes the handed-out ones back, or destroys them too when
    // destroyLive. Used when a pool is retired.
    void Clear(bool destroyLive);

    std::size_t liveCount() const;
    // The clones handed out and not taken back, in the order they were handed out.
    const std::vector<Ref<GameObject>>& liveObjects() const { return m_live; }
    std::size_t freeCount() const;
    GameObject* root() const { return m_root.Get(); }
    const std::shared_ptr<const Prefab>& prefab() const { return m_template; }

private:
    GameObject* MakeClone();

    std::shared_ptr<const Prefab> m_template;
    Ref<GameObject> m_root;
    std::vector<Ref<GameObject>> m_free;
    std::vector<Ref<GameObject>> m_live;
};

} // namespace eng
