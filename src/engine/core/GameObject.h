#pragma once
// A named node of a scene. An object owns its children and its components; its first
// component is always its transform (a RectTransform for UI objects). Objects are made
// with GameObject::Create or by loading a scene or template, and ended with Destroy,
// which takes effect at the end of the frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class Scene;
class Transform;
class RectTransform;

class GameObject;
void Destroy(GameObject* a_pObject);

class GameObject final : public Object {
public:
    // Makes an object under a_pParent, or at the root of the active scene when none.
    // With a_bRect the object gets a RectTransform.
    static GameObject* Create(std::string a_oName, GameObject* a_pParent = nullptr, bool a_bRect = false);
    // Makes a root object of the given scene.
    static GameObject* CreateIn(Scene* a_pScene, std::string a_oName, bool a_bRect = false);

    ~GameObject() override;

    const std::string& name() const { return m_oName; }
    void SetName(std::string a_oName) { m_oName = std::move(a_oName); }
    int layer() const { return m_nLayer; }
    void SetLayer(int a_nLayer) { m_nLayer = a_nLayer; }

    Transform* transform() const { return m_pTransform; }
    RectTransform* rectTransform() const;

    GameObject* parent() const { return m_pParent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_oChildren; }
    std::size_t childCount() const { return m_oChildren.size(); }
    GameObject* child(std::size_t i) const { return m_oChildren[i].get(); }
    int siblingIndex() const;
    void SetSiblingIndex(int a_nIndex);
    void SetAsLastSibling();
    Scene* scene() const;

    // Moves the object under a new parent (or to the root of its scene when none). The
    // transform keeps its local values.
    void SetParent(GameObject* a_pParent);
    // Moves a root object to another scene (used for objects that survive scene loads).
    void MoveToScene(Scene* a_pScene);

    bool activeSelf() const { return m_bActiveSelf; }
    bool activeInHierarchy() const;
    // Activation changes call OnEnable/OnDisable on the whole subtree at once, in
    // depth-first order; deactivation also ends the routines of those components.
    void SetActive(bool a_bActive);

    bool IsBeingDestroyed() const { return m_bDestroyRequested; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // Adds a component made elsewhere (by the component factory); calls Awake and OnEnable.
    Component* AttachComponent(std::unique_ptr<Component> a_oComponent, const void* a_pLoadData = nullptr);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : m_oComponents) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_oComponents) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth-first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool a_bIncludeInactive = false) const {
        if (!a_bIncludeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : m_oChildren) {
            if (auto* t = c->GetComponentInChildren<T>(a_bIncludeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& a_oOut, bool a_bIncludeInactive = false) const {
        if (!a_bIncludeInactive && !activeInHierarchy()) return;
        for (auto& c : m_oComponents) {
            if (auto* t = dynamic_cast<T*>(c.get())) a_oOut.push_back(t);
        }
        for (auto& c : m_oChildren)
            c->GetComponentsInChildren(a_oOut, a_bIncludeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_pParent) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_oComponents; }

    // Depth-first search of the subtree by name; this object is tested first when
    // a_bIncludeSelf. Inactive objects are searched too.
    GameObject* Find(std::string_view a_oName, bool a_bIncludeSelf = true) const;
    void FindAll(std::string_view a_oName, std::vector<GameObject*>& a_oOut,
                 bool a_bIncludeSelf = true) const;

    // Calls OnMessage on every component of this object.
    void SendMessage(std::string_view a_oName, const std::any& a_oArg = {}) const;
    // Calls OnMessage on every component of this object and its active descendants.
    void BroadcastMessage(std::string_view a_oName, const std::any& a_oArg = {}) const;

    // Removes the component at the end of the frame (calls OnDisable, OnDestroy then).
    void RemoveComponent(Component* a_pComponent);

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend void Destroy(GameObject*);
    friend GameObject* detail::BuildObject(const nlohmann::json&, GameObject*, Scene*, int);
    friend void detail::RunCreationHooks(GameObject*);
    GameObject(std::string a_oName, bool a_bRect);

    std::vector<std::unique_ptr<GameObject>>& Siblings();
    void PropagateActive(bool a_bWasActive);
    void MarkDestroyRequested();
    void CallDestroyHooks();

    std::string m_oName;
    int m_nLayer = 0;
    bool m_bActiveSelf = true;
    bool m_bDestroyRequested = false;
    GameObject* m_pParent = nullptr;
    Scene* m_pScene = nullptr; // set on root objects only
    Transform* m_pTransform = nullptr;
    std::vector<std::unique_ptr<Component>> m_oComponents;
    std::vector<std::unique_ptr<GameObject>> m_oChildren;
};

// Asks for the object (and its subtree) to be destroyed at the end of the frame.
void Destroy(GameObject* a_pObject);
void Destroy(Component* a_pComponent);

} // namespace eng
