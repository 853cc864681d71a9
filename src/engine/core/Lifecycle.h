#pragma once
// The one place that delivers a component's hooks and keeps the flags that say which of
// them it has had: every path that creates, enables, disables, starts or destroys a
// component goes through here, so the order stays the one Component.h describes.
#include <memory>

namespace eng {

class Component;
class GameObject;

namespace detail {

// What a component has been through; kept by the component, changed only by Lifecycle.
struct LifecycleFlags {
    bool awoken = false;
    bool enabledCalled = false; // OnEnable delivered and not yet matched by OnDisable
    bool started = false;
};

class Lifecycle {
public:
    // Gives the component to the object (last in its list); no hook runs.
    static Component* Attach(GameObject* object, std::unique_ptr<Component> component);
    // Counts a component as awoken without Awake (an object's own transform).
    static void MarkAwoken(Component* c);
    static bool IsAwoken(const Component* c);
    static bool HasStarted(const Component* c);

    // Awake once, then OnEnable if the component is active and enabled.
    static void Awaken(Component* c);
    // OnEnable if awoken, enabled and not yet enabled; OnDisable if enabled.
    static void Enable(Component* c);
    static void Disable(Component* c);
    // Start once, before the first Update, for an awoken, active and enabled component.
    static void StartIfDue(Component* c);
    // OnDisable if still enabled, then OnDestroy if awoken.
    static void Destroy(Component* c);
    // Destroy for a whole subtree: every OnDisable first (depth-first), then every
    // OnDestroy, a parent's components after its children's.
    static void DestroyTree(GameObject* root);
};

} // namespace detail
} // namespace eng
