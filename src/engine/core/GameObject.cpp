#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cassert>

namespace eng {

GameObject::GameObject(std::string a_oName, bool a_bRect) : m_oName(std::move(a_oName)) {
    std::unique_ptr<Transform> t =
        a_bRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->m_pGameObject = this;
    t->m_bAwoken = true;
    m_pTransform = t.get();
    m_oComponents.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components (the transform last), so nothing outlives its owner.
    m_oChildren.clear();
    while (!m_oComponents.empty())
        m_oComponents.pop_back();
}

GameObject* GameObject::Create(std::string a_oName, GameObject* a_pParent, bool a_bRect) {
    if (a_pParent) {
        auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(a_oName), a_bRect));
        GameObject* raw = obj.get();
        raw->m_pParent = a_pParent;
        a_pParent->m_oChildren.push_back(std::move(obj));
        return raw;
    }
    Engine* engine = Engine::Current();
    assert(engine && "GameObject::Create needs a running Engine");
    Scene* scene = engine->activeScene();
    if (!scene) scene = engine->CreateScene("Untitled", LoadSceneMode::Single);
    return CreateIn(scene, std::move(a_oName), a_bRect);
}

GameObject* GameObject::CreateIn(Scene* a_pScene, std::string a_oName, bool a_bRect) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(a_oName), a_bRect));
    GameObject* raw = obj.get();
    raw->m_pScene = a_pScene;
    a_pScene->m_oRoots.push_back(std::move(obj));
    return raw;
}

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(m_pTransform);
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->m_pParent)
        o = o->m_pParent;
    return o->m_pScene;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_pParent) {
        if (!o->m_bActiveSelf) return false;
    }
    return true;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return m_pParent ? m_pParent->m_oChildren : scene()->m_oRoots;
}

int GameObject::siblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->Siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return int(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int a_nIndex) {
    auto& list = Siblings();
    int from = siblingIndex();
    if (from < 0) return;
    int to = std::clamp(a_nIndex, 0, int(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(int(Siblings().size()) - 1);
}

void GameObject::SetParent(GameObject* a_pParent) {
    if (a_pParent == m_pParent) return;
    for (GameObject* p = a_pParent; p; p = p->m_pParent) {
        assert(p != this && "cannot parent an object under its own subtree");
        if (p == this) return;
    }
    const bool wasActive = activeInHierarchy();
    Scene* oldScene = scene();
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    assert(it != from.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    if (a_pParent) {
        m_pParent = a_pParent;
        m_pScene = nullptr;
        a_pParent->m_oChildren.push_back(std::move(self));
    } else {
        m_pParent = nullptr;
        m_pScene = oldScene;
        oldScene->m_oRoots.push_back(std::move(self));
    }
    PropagateActive(wasActive);
}

void GameObject::MoveToScene(Scene* a_pScene) {
    if (m_pParent) SetParent(nullptr);
    Scene* from = m_pScene;
    if (!from || from == a_pScene) return;
    auto it =
        std::find_if(from->m_oRoots.begin(), from->m_oRoots.end(), [&](auto& p) { return p.get() == this; });
    if (it == from->m_oRoots.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    from->m_oRoots.erase(it);
    m_pScene = a_pScene;
    a_pScene->m_oRoots.push_back(std::move(self));
}

void GameObject::SetActive(bool a_bActive) {
    if (m_bActiveSelf == a_bActive) return;
    const bool wasActive = activeInHierarchy();
    m_bActiveSelf = a_bActive;
    PropagateActive(wasActive);
}

// Delivers OnEnable/OnDisable to every component whose effective state changed because
// this object's activity in the hierarchy went from a_bWasActive to its current value.
// A hook may change the activity again or move children away; the call that does so
// delivers the hooks of that change, so this one stops as soon as it is out of date.
void GameObject::PropagateActive(bool a_bWasActive) {
    const bool isActive = activeInHierarchy();
    if (isActive == a_bWasActive) return;
    for (std::size_t i = 0; i < m_oComponents.size(); ++i) {
        if (activeInHierarchy() != isActive) return;
        Component* c = m_oComponents[i].get();
        if (!isActive) {
            // Deactivation ends every routine of the object, a disabled component's too,
            // before the hook: a hook that reactivates the object keeps what it starts.
            c->StopAllRoutines();
            if (c->m_bEnabledCalled) {
                c->m_bEnabledCalled = false;
                c->OnDisable();
            }
        } else if (c->m_bAwoken && c->m_bEnabled && !c->m_bEnabledCalled) {
            c->m_bEnabledCalled = true;
            c->OnEnable();
        }
    }
    if (m_oChildren.empty()) return;
    std::vector<GameObject*> children;
    children.reserve(m_oChildren.size());
    for (auto& child : m_oChildren)
        children.push_back(child.get());
    for (GameObject* child : children) {
        if (activeInHierarchy() != isActive) return;
        if (child->m_pParent == this && child->m_bActiveSelf) child->PropagateActive(a_bWasActive);
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> a_oComponent, const void* a_pLoadData) {
    Component* raw = a_oComponent.get();
    raw->m_pGameObject = this;
    m_oComponents.push_back(std::move(a_oComponent));
    if (a_pLoadData) raw->Load(*static_cast<const nlohmann::json*>(a_pLoadData));
    raw->m_bAwoken = true;
    raw->Awake();
    if (raw->m_bEnabled && activeInHierarchy() && !raw->m_bEnabledCalled && !raw->IsBeingDestroyed()) {
        raw->m_bEnabledCalled = true;
        raw->OnEnable();
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view a_oName, bool a_bIncludeSelf) const {
    if (a_bIncludeSelf && m_oName == a_oName) return const_cast<GameObject*>(this);
    for (auto& c : m_oChildren) {
        if (GameObject* found = c->Find(a_oName, true)) return found;
    }
    return nullptr;
}

void GameObject::FindAll(std::string_view a_oName, std::vector<GameObject*>& a_oOut,
                         bool a_bIncludeSelf) const {
    if (a_bIncludeSelf && m_oName == a_oName) a_oOut.push_back(const_cast<GameObject*>(this));
    for (auto& c : m_oChildren)
        c->FindAll(a_oName, a_oOut, true);
}

void GameObject::SendMessage(std::string_view a_oName, const std::any& a_oArg) const {
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < m_oComponents.size(); ++i) {
        Component* c = m_oComponents[i].get();
        if (c->m_bAwoken && !c->IsBeingDestroyed()) c->OnMessage(a_oName, a_oArg);
    }
}

void GameObject::BroadcastMessage(std::string_view a_oName, const std::any& a_oArg) const {
    if (!activeInHierarchy()) return;
    SendMessage(a_oName, a_oArg);
    for (std::size_t i = 0; i < m_oChildren.size(); ++i)
        m_oChildren[i]->BroadcastMessage(a_oName, a_oArg);
}

void GameObject::RemoveComponent(Component* a_pComponent) {
    if (!a_pComponent || a_pComponent == m_pTransform) return;
    a_pComponent->m_bDestroyRequested = true;
    if (Engine::Current()) Engine::Current()->RequestDestroy(a_pComponent);
}

void GameObject::MarkDestroyRequested() {
    m_bDestroyRequested = true;
    for (auto& c : m_oChildren)
        c->MarkDestroyRequested();
}

// OnDisable for everything still enabled, then OnDestroy, depth-first; the caller then
// frees the subtree.
void GameObject::CallDestroyHooks() {
    for (std::size_t i = 0; i < m_oComponents.size(); ++i) {
        Component* c = m_oComponents[i].get();
        if (c->m_bEnabledCalled) {
            c->m_bEnabledCalled = false;
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < m_oChildren.size(); ++i)
        m_oChildren[i]->CallDestroyHooks();
    for (std::size_t i = 0; i < m_oComponents.size(); ++i) {
        Component* c = m_oComponents[i].get();
        if (c->m_bAwoken) c->OnDestroy();
    }
}

void Destroy(GameObject* a_pObject) {
    if (!a_pObject || a_pObject->IsBeingDestroyed()) return;
    a_pObject->MarkDestroyRequested();
    if (Engine::Current()) Engine::Current()->RequestDestroy(a_pObject);
}

void Destroy(Component* a_pComponent) {
    if (!a_pComponent) return;
    if (a_pComponent == a_pComponent->gameObject()->transform()) {
        Destroy(a_pComponent->gameObject());
        return;
    }
    a_pComponent->gameObject()->RemoveComponent(a_pComponent);
}

} // namespace eng
