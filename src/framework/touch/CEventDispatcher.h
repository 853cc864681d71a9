#pragma once
// Hands the effect and animation events of its object to callbacks: the object's
// particle effect having stopped (ParticleCallback) and a named event raised by one of
// its animations (AnimationCallback, with the event's name).
#include "framework/base/CComponent.h"

#include <any>
#include <functional>
#include <string>

class CEventDispatcher : public CComponent {
public:
    using ParticleCallbackType = std::function<void(CEventDispatcher*)>;
    using AnimationCallbackType = std::function<void(CEventDispatcher*, const std::string&)>;

    ParticleCallbackType ParticleCallback;
    AnimationCallbackType AnimationCallback;

    void OnReceiveAnimationEvent(const std::string& a_oName);
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
};
