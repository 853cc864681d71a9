#pragma once
// Plays an AnimatorController on an object: one current state at a time, whose clip sets
// the keyframed transform values of the object and its descendants, and whose events are
// sent to the object as the message kEventMessage with the event's name (a std::string).
//
// Triggers are flags: SetTrigger raises one, and it stays raised until a transition uses
// it or ResetTrigger lowers it. Each frame the animator takes at most one transition: the
// first in the controller's order that leaves the current state (or any state) on a
// raised trigger; it lowers that trigger and enters the target state at time 0 (a state
// may re-enter itself, restarting). A state entered this frame starts advancing in the
// next one.
//
// The animator steps in LateUpdate, on game time or, with updateMode "unscaledTime", on
// real time. A state writes its tracks while it runs and once more when it ends; then it
// holds, leaving the values to others. Each time the animator becomes enabled it starts
// over in the default state; raised triggers are kept.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Animator : public Component {
public:
    static constexpr const char* kEventMessage = "OnReceiveAnimationEvent";

    const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }
    // Replaces the controller and starts over in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    bool useUnscaledTime() const { return m_unscaled; }
    void SetUseUnscaledTime(bool unscaled) { m_unscaled = unscaled; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Enters the named state at once, at time 0; false for an unknown name.
    bool Play(std::string_view state);

    // The current state's name; empty without a controller.
    const std::string& currentStateName() const;
    // Seconds into the current state (within the cycle, for a looping state).
    float stateTime() const { return m_time; }
    // True once a non-looping state has reached its end and holds.
    bool isStateFinished() const { return m_finished; }

    // Advances by delta seconds: takes a transition or moves the current state on.
    void Advance(float delta);

    void OnEnable() override;
    void LateUpdate() override;
    // "controller" (resource path) or the controller's fields inline; "updateMode":
    // "normal" or "unscaledTime".
    void Load(const nlohmann::json& data) override;

private:
    const AnimatorState* State() const;
    void Enter(int state);
    bool TakeTransition();
    void ApplyPose();
    // Sends the events with time in (from, to], or [from, to] when inclusive.
    void FireEvents(float from, float to, bool inclusive);

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<std::string> m_triggers;
    int m_state = -1;
    float m_time = 0;
    bool m_finished = false;
    bool m_unscaled = false;
};

} // namespace eng
