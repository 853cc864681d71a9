/*
 * Turns messages arriving at OnMessage into calls of the two callbacks; animation events pass
 * through OnReceiveAnimationEvent, which can also be called directly.
 */
#include "framework/touch/CEventDispatcher.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"

void CEventDispatcher::OnReceiveAnimationEvent(const std::string& a_oName) {
    // The callback is copied before the call, so it may replace AnimationCallback while it runs.
    if (AnimationCallbackType callback = AnimationCallback) callback(this, a_oName);
}

void CEventDispatcher::OnMessage(std::string_view a_oName, const std::any& a_oArg) {
    if (a_oName == eng::ParticleSystem::kEndedMessage) {
        if (ParticleCallbackType callback = ParticleCallback) callback(this);
    } else if (a_oName == eng::Animator::kEventMessage) {
        // The pointer form of any_cast gives null instead of throwing when the argument is not
        // exactly a std::string (a const char* does not count); the callback then gets an empty
        // name.
        const auto* name = std::any_cast<std::string>(&a_oArg);
        OnReceiveAnimationEvent(name ? *name : std::string());
    }
}
