/*
 * Steps an animator through its controller's states. LateUpdate feeds Advance, which either takes
 * a transition or moves the clock on, writes the pose and sends the events passed. States are
 * entered through Enter, which resets the clock, poses and sends the events at time 0. Receivers
 * run inside these calls and may change the state or the controller, so the stepping code looks at
 * m_state again before it goes on.
 */
#include "engine/anim/Animator.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_state = -1;
    // While the animator is inactive no state is entered; OnEnable does it later.
    if (m_controller && isActiveAndEnabled()) Enter(m_controller->defaultState());
}

void Animator::SetTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) m_triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    m_triggers.erase(std::remove(m_triggers.begin(), m_triggers.end(), name), m_triggers.end());
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(m_triggers.begin(), m_triggers.end(), name) != m_triggers.end();
}

bool Animator::Play(std::string_view state) {
    const int index = m_controller ? m_controller->FindState(state) : -1;
    if (index < 0) return false;
    Enter(index);
    return true;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* s = State();
    return s ? s->name : none;
}

const AnimatorState* Animator::State() const {
    if (!m_controller || m_state < 0) return nullptr;
    return &m_controller->states()[static_cast<std::size_t>(m_state)];
}

void Animator::Enter(int state) {
    m_state = state;
    m_time = 0;
    m_finished = false;
    if (!State()) return;
    ApplyPose();
    // The range [0, 0] sends exactly the events at time 0. Later steps leave out their start time,
    // so these are not sent twice.
    FireEvents(0, 0, true);
}

bool Animator::TakeTransition() {
    const std::string& current = currentStateName();
    for (const AnimatorTransition& t : m_controller->transitions()) {
        if (!t.from.empty() && t.from != current) continue;
        if (!IsTriggerSet(t.trigger)) continue;
        // Lowered before Enter, whose time-0 events may raise the same trigger again; lowering it
        // afterwards would lose that.
        ResetTrigger(t.trigger);
        Enter(m_controller->FindState(t.to));
        return true;
    }
    return false;
}

void Animator::Advance(float delta) {
    if (!m_controller) return;
    if (m_state < 0) {
        Enter(m_controller->defaultState());
        return;
    }
    if (TakeTransition()) return;
    const auto keep = m_controller; // a receiver of an event may replace the controller
    const AnimatorState* s = State();
    // Tested after the transition, so a trigger still works when delta is 0 or the state has
    // finished.
    if (m_finished || delta <= 0) return;

    // Events and the end are judged on the cycle's clock; a receiver of an event may
    // change the state, which ends this step.
    const int state = m_state;
    const float from = m_time;
    float to = m_time + delta;
    // A clock within the tolerance of the end counts as there, so rounding in the added deltas
    // does not cost one more frame.
    if (to >= s->duration - float(kTimeTolerance) && to < s->duration) to = s->duration;
    // A looping state of duration 0 takes the one-shot path below, since subtracting 0 in the loop
    // would never end.
    if (s->loop && s->duration > 0) {
        if (to < s->duration) {
            m_time = to;
            ApplyPose();
            FireEvents(from, to, false);
            return;
        }
        FireEvents(from, s->duration, false);
        // With duration 1, from 0.9 and delta 1.3, to is 2.2: events in (0.9, 1] go out above,
        // then [0, 1] with to at 1.2, then [0, 0.2] with to at 0.2, which becomes the new time.
        while (m_state == state && to >= s->duration) {
            to -= s->duration;
            FireEvents(0, std::min(to, s->duration), true);
        }
        if (m_state != state) return;
        m_time = to;
        ApplyPose();
        return;
    }
    m_time = std::min(to, s->duration);
    ApplyPose();
    FireEvents(from, m_time, false);
    if (m_state != state || m_time < s->duration) return;
    m_finished = true;
    // Time past the end is dropped: with duration 0.3, a step from 0.25 to 0.35 enters next at 0,
    // not 0.05. An unknown next leaves the state holding.
    if (!s->next.empty()) {
        if (int next = m_controller->FindState(s->next); next >= 0) Enter(next);
    }
}

void Animator::ApplyPose() {
    const AnimatorState* s = State();
    GameObject* self = gameObject();
    for (const AnimationTrack& track : s->tracks) {
        GameObject* target = track.target.empty() ? self : self->Find(track.target, false);
        if (!target) continue;
        const Vec3 v = track.Sample(m_time);
        Transform* t = target->transform();
        switch (track.property) {
        case AnimationTrack::Property::LocalPosition:
            t->SetLocalPosition(v);
            break;
        case AnimationTrack::Property::LocalScale:
            t->SetLocalScale(v);
            break;
        case AnimationTrack::Property::LocalRotation:
            t->SetLocalRotation(v.x);
            break;
        }
    }
}

void Animator::FireEvents(float from, float to, bool inclusive) {
    const AnimatorState* s = State();
    if (!s || s->events.empty()) return;
    // The state may change under a receiver; events are taken from a copy of the list.
    const std::vector<AnimationEvent> events = s->events;
    const int state = m_state;
    Ref<GameObject> self(gameObject());
    for (const AnimationEvent& e : events) {
        const bool after = inclusive ? e.time >= from : e.time > from;
        if (!after || e.time > to) continue;
        if (GameObject* go = self.Get()) go->SendMessage(kEventMessage, e.name);
        // The remaining events belong to a state that is no longer current.
        if (m_state != state) return;
    }
}

void Animator::OnEnable() {
    if (m_controller) Enter(m_controller->defaultState());
}

void Animator::LateUpdate() {
    Advance(m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Load(const nlohmann::json& data) {
    // A controller path takes precedence over inline states.
    if (std::string path = json::Get<std::string>(data, "controller", ""); !path.empty()) {
        m_controller = AnimatorController::Load(path);
    } else if (data.contains("states")) {
        m_controller = AnimatorController::FromJson(data);
    }
    const std::string mode = json::Get<std::string>(data, "updateMode", "");
    if (mode == "unscaledTime") m_unscaled = true;
    if (mode == "normal") m_unscaled = false;
}

} // namespace eng
