#pragma once
// Base of every behaviour attached to a game object. The engine calls the hooks in this
// order: Awake when the component is added (or its object is cloned or loaded), OnEnable
// each time it becomes active and enabled, Start once before its first Update, then
// Update and LateUpdate every frame while active and enabled, OnDisable when it stops
// being so, OnDestroy once when it is destroyed. Routines started by a component belong
// to it: they end when it is destroyed or its object is deactivated.
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <any>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <type_traits>

namespace eng {

class GameObject;
class Transform;
class RectTransform;
class Scene;
// The engine's own component families that drawing, layout and input look for on every
// frame: each component says which it belongs to, so finding them needs no dynamic_cast.
enum class ComponentKind : std::uint16_t {
    Transform = 1 << 0,
    RectTransform = 1 << 1,
    Graphic = 1 << 2,
    Drawable = 1 << 3,
    ParticleSystem = 1 << 4,
    Camera = 1 << 5,
    Canvas = 1 << 6,
    CanvasScaler = 1 << 7,
    Selectable = 1 << 8,
    BoxCollider = 1 << 9,
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    // Whether the component is of that family (the class or one derived from it).
    bool Is(ComponentKind kind) const { return (m_kinds & std::uint16_t(kind)) != 0; }

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    RectTransform* rectTransform() const;

    bool enabled() const { return m_enabled; }
    // Enabling or disabling calls OnEnable or OnDisable at once when the object is active.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True once Destroy was asked for this component or its object (it still exists
    // until the end of the frame).
    bool IsBeingDestroyed() const;

    // Starts a routine owned by this component. It runs at once up to its first wait.
    // Returns an id for StopRoutine; 0 when the component is inactive (nothing runs).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Hooks; see the class comment for their order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPause*/) {}
    virtual void OnApplicationQuit() {}

    // A message sent by name to this component's object (or broadcast); the component
    // decides by name whether it reacts. The argument may be empty.
    virtual void OnMessage(std::string_view /*name*/, const std::any& /*arg*/) {}

    // Reads the component's design-time fields from a scene or template file. Called
    // before Awake. Unknown keys are ignored.
    virtual void Load(const nlohmann::json& /*data*/) {}

    // Whether the class has its own Update or LateUpdate: the engine calls only those.
    // Known where the class is (GameObject::AddComponent, ComponentFactory); a component
    // made elsewhere counts as having both.
    bool hasUpdate() const { return m_hasUpdate; }
    bool hasLateUpdate() const { return m_hasLateUpdate; }
    template <typename T>
    void NoteFrameHooks() {
        m_hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        m_hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    }

protected:
    // Called by the constructor of each class that heads a family.
    void AddKind(ComponentKind kind) { m_kinds |= std::uint16_t(kind); }

private:
    friend class GameObject; // marks a removed component
    friend class detail::Lifecycle;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    detail::LifecycleFlags m_life;
    bool m_destroyRequested = false;
    bool m_hasUpdate = true, m_hasLateUpdate = true;
    std::uint16_t m_kinds = 0;
};

// Asked of every component each time the engine collects them: inline.
inline bool detail::Lifecycle::HasStarted(const Component* c) {
    return c->m_life.started;
}

// A class that heads a family declares `static constexpr ComponentKind kKind` and
// `using KindClass = <itself>`; for those GetComponent tests the family, not the type.
template <typename T>
concept HeadsComponentKind = requires {
    typename T::KindClass;
    T::kKind;
}
&&std::is_same_v<typename T::KindClass, T>;

} // namespace eng
