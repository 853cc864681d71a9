#pragma once
// Base of every behaviour attached to a game object. The engine calls the hooks in this
// order: Awake when the component is added (or its object is cloned or loaded), OnEnable
// each time it becomes active and enabled, Start once before its first Update, then
// Update and LateUpdate every frame while active and enabled, OnDisable when it stops
// being so, OnDestroy once when it is destroyed. Routines started by a component belong
// to it: they end when it is destroyed or its object is deactivated.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <any>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace eng {

class GameObject;
class Transform;
class RectTransform;
class Scene;
namespace detail {
GameObject* BuildObject(const nlohmann::json& node, GameObject* parent, Scene* scene, int depth);
void RunCreationHooks(GameObject* root);
} // namespace detail

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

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

private:
    friend class GameObject;
    friend class Engine;
    friend GameObject* detail::BuildObject(const nlohmann::json&, GameObject*, Scene*, int);
    friend void detail::RunCreationHooks(GameObject*);
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_started = false;
    bool m_awoken = false;
    bool m_enabledCalled = false; // OnEnable delivered and not yet matched by OnDisable
    bool m_destroyRequested = false;
};

} // namespace eng
