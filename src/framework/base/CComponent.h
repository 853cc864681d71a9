#pragma once
// Base of every game component. Besides the engine's hooks it carries the three callbacks
// through which the registries that know a component forget it when it dies: the touch
// responders (DestroyCallback), the scheduler (ScheduleCallback) and the navigation stack
// (NavigationCallback). Each registry sets its callback on registration and clears it on
// unregistration; the destruction hook calls them in that order, except while the
// application is quitting.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "framework/scene/ENavigationEventType.h"

#include <functional>

namespace eng {
class Button;
}

class CComponent : public eng::Component {
public:
    using Callback = std::function<void(CComponent*)>;

    // How the default back-key handling removes a component from the navigation stack.
    // The navigation manager installs it; until then the back key does nothing here.
    static void SetNavigationStackRemover(Callback a_oRemover);

    // The object's own rectangle transform when it has one (set by the creation hook).
    eng::Ref<eng::RectTransform> m_oRectTransform;
    // The first 3D and 2D rigid bodies on the object or its children (set by the creation hook).
    eng::Ref<eng::Rigidbody> m_oRigidbody;
    eng::Ref<eng::Rigidbody2D> m_oRigidbody2D;

    bool IsDestroy = false;
    bool IsIgnoreAnimation = false;
    bool IsIgnoreNavigationEvent = false;

    Callback DestroyCallback;
    Callback ScheduleCallback;
    Callback NavigationCallback;

    // Creation hook: fills the component references.
    void Awake() override;
    // First-frame hook: nothing here.
    void Start() override {}
    // Called every frame by the scheduler while registered, with its capped delta time.
    virtual void OnUpdate(float /*a_fDeltaTime*/) {}
    // Destruction hook: marks IsDestroy and, unless quitting, unregisters everywhere.
    void OnDestroy() override;
    // BACK_KEY_DOWN removes the component from the navigation stack unless
    // IsIgnoreNavigationEvent; other events do nothing.
    virtual void OnReceiveNavigationEvent(ENavigationEventType a_eEventType);
    // The button the key focus starts on while this component is the top of the navigation
    // stack; none means the first in reading order. A popup takes the key focus whatever it
    // answers here; a screen (a scene manager) only when it names a button.
    virtual eng::Button* FocusStartButton() const { return nullptr; }

private:
    static Callback& NavigationStackRemover();
};
