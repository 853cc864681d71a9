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
void Destroy(GameObject* object);
namespace detail {
GameObject* BuildCheckedObject(const nlohmann::json& node, GameObject* parent, Scene* scene);
} // namespace detail

class GameObject final : public Object {
public:
    // Makes an object under parent, or at the root of the active scene when none.
    // With rect the object gets a RectTransform.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool rect = false);
    // Makes a root object of the given scene.
    static GameObject* CreateIn(Scene* scene, std::string name, bool rect = false);

    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int layer() const { return m_layer; }
    void SetLayer(int layer);

    Transform* transform() const { return m_transform; }
    // The transform when it is a RectTransform (UI objects); none otherwise.
    RectTransform* rectTransform() const { return m_rectTransform; }

    GameObject* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    std::size_t childCount() const { return m_children.size(); }
    GameObject* child(std::size_t i) const { return m_children[i].get(); }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Scene* scene() const;

    // Moves the object under a new parent (or to the root of its scene when none). The
    // transform keeps its local values.
    void SetParent(GameObject* parent);
    // Moves a root object to another scene (used for objects that survive scene loads).
    void MoveToScene(Scene* scene);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    // Activation changes call OnEnable/OnDisable on the whole subtree at once, in
    // depth-first order; deactivation also ends the routines of those components.
    void SetActive(bool active);

    bool IsBeingDestroyed() const { return m_destroyRequested; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    // Adds a component made elsewhere (by the component factory); calls Awake and OnEnable.
    Component* AttachComponent(std::unique_ptr<Component> component, const void* loadData = nullptr);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : m_components) {
            if (auto* t = As<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components) {
            if (auto* t = As<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    // The component as a T, or none: by its family tag when T heads one, else by cast.
    template <typename T>
    static T* As(Component* component) {
        if constexpr (HeadsComponentKind<T>)
            return component->Is(T::kKind) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }
    // Depth-first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : m_children) {
            if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : m_components) {
            if (auto* t = As<T>(c.get())) out.push_back(t);
        }
        for (auto& c : m_children)
            c->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Depth-first search of the subtree by name; this object is tested first when
    // includeSelf. Inactive objects are searched too.
    GameObject* Find(std::string_view name, bool includeSelf = true) const;
    void FindAll(std::string_view name, std::vector<GameObject*>& out, bool includeSelf = true) const;

    // Calls OnMessage on every component of this object.
    void SendMessage(std::string_view name, const std::any& arg = {}) const;
    // Calls OnMessage on every component of this object and its active descendants.
    void BroadcastMessage(std::string_view name, const std::any& arg = {}) const;

    // Removes the component at the end of the frame (calls OnDisable, OnDestroy then).
    void RemoveComponent(Component* component);

private:
    friend class Engine;
    friend class Scene;
    friend class detail::Lifecycle;
    friend void Destroy(GameObject*);
    friend GameObject* detail::BuildCheckedObject(const nlohmann::json&, GameObject*, Scene*);
    GameObject(std::string name, bool rect);

    std::vector<std::unique_ptr<GameObject>>& Siblings();
    void PropagateActive(bool wasActive);
    void MarkDestroyRequested();

    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyRequested = false;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr; // set on root objects only
    Transform* m_transform = nullptr;
    RectTransform* m_rectTransform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
};

// Asks for the object (and its subtree) to be destroyed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

} // namespace eng
