#include "engine/resources/ObjectPool.h"

#include <algorithm>

namespace eng {
namespace {
std::size_t CountAlive(const std::vector<Ref<GameObject>>& a_oList) {
    return static_cast<std::size_t>(
        std::count_if(a_oList.begin(), a_oList.end(), [](const Ref<GameObject>& r) {
            GameObject* o = r.Get();
            return o && !o->IsBeingDestroyed();
        }));
}
} // namespace

ObjectPool::ObjectPool(std::shared_ptr<const Prefab> a_oTemplate, GameObject* a_pParent, std::size_t a_nCount)
    : m_oTemplate(std::move(a_oTemplate)) {
    GameObject* root =
        GameObject::Create((m_oTemplate ? m_oTemplate->name() : std::string()) + "Pool", a_pParent);
    // An inactive root keeps the free clones out of every frame and lets them be built
    // without enable hooks.
    root->SetActive(false);
    m_oRoot = root;
    if (!m_oTemplate) return;
    m_oFree.reserve(a_nCount);
    for (std::size_t i = 0; i < a_nCount; ++i) {
        if (GameObject* o = MakeClone()) m_oFree.emplace_back(o);
    }
}

GameObject* ObjectPool::MakeClone() {
    GameObject* root = m_oRoot.Get();
    if (!root || !m_oTemplate) return nullptr;
    GameObject* o = Instantiate(*m_oTemplate, root);
    if (o) o->SetActive(false);
    return o;
}

GameObject* ObjectPool::Get(GameObject* a_pParent) {
    GameObject* root = m_oRoot.Get();
    if (!root || root->IsBeingDestroyed()) return nullptr;
    GameObject* o = nullptr;
    // A free clone destroyed from outside is skipped and forgotten.
    while (!o && !m_oFree.empty()) {
        o = m_oFree.back().Get();
        m_oFree.pop_back();
        if (o && o->IsBeingDestroyed()) o = nullptr;
    }
    if (!o) o = MakeClone();
    if (!o) return nullptr;
    o->SetParent(a_pParent);
    o->SetActive(true);
    m_oLive.emplace_back(o);
    return o;
}

bool ObjectPool::Release(GameObject* a_pObject) {
    if (!a_pObject) return false;
    auto it = std::find_if(m_oLive.begin(), m_oLive.end(),
                           [&](const Ref<GameObject>& r) { return r.Id() == a_pObject->GetInstanceID(); });
    if (it == m_oLive.end()) return false;
    m_oLive.erase(it);
    GameObject* root = m_oRoot.Get();
    if (!root || a_pObject->IsBeingDestroyed()) return true; // gone anyway; nothing to keep
    a_pObject->SetActive(false);
    a_pObject->SetParent(root);
    m_oFree.emplace_back(a_pObject);
    return true;
}

void ObjectPool::Clear(bool a_bDestroyLive) {
    for (auto& r : m_oFree)
        Destroy(r.Get());
    m_oFree.clear();
    std::vector<Ref<GameObject>> live;
    live.swap(m_oLive);
    for (auto& r : live) {
        if (a_bDestroyLive) {
            Destroy(r.Get());
        } else if (GameObject* o = r.Get()) {
            m_oLive.push_back(r);
            Release(o);
        }
    }
}

std::size_t ObjectPool::liveCount() const {
    return CountAlive(m_oLive);
}

std::size_t ObjectPool::freeCount() const {
    return CountAlive(m_oFree);
}

} // namespace eng
