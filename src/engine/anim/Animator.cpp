#include "engine/anim/Animator.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {
namespace {
// Frame steps are sums of rounded floats: a state ends when its clock comes this close to
// its duration, so that whole frames add up to it.
constexpr float kEndTolerance = 1e-5f;
} // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> a_oController) {
    m_oController = std::move(a_oController);
    m_nState = -1;
    if (m_oController && isActiveAndEnabled()) Enter(m_oController->defaultState());
}

void Animator::SetTrigger(std::string_view a_oName) {
    if (!IsTriggerSet(a_oName)) m_oTriggers.emplace_back(a_oName);
}

void Animator::ResetTrigger(std::string_view a_oName) {
    m_oTriggers.erase(std::remove(m_oTriggers.begin(), m_oTriggers.end(), a_oName), m_oTriggers.end());
}

bool Animator::IsTriggerSet(std::string_view a_oName) const {
    return std::find(m_oTriggers.begin(), m_oTriggers.end(), a_oName) != m_oTriggers.end();
}

bool Animator::Play(std::string_view a_oState) {
    const int index = m_oController ? m_oController->FindState(a_oState) : -1;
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
    if (!m_oController || m_nState < 0) return nullptr;
    return &m_oController->states()[static_cast<std::size_t>(m_nState)];
}

void Animator::Enter(int a_nState) {
    m_nState = a_nState;
    m_fTime = 0;
    m_bFinished = false;
    if (!State()) return;
    ApplyPose();
    FireEvents(0, 0, true);
}

bool Animator::TakeTransition() {
    const std::string& current = currentStateName();
    for (const AnimatorTransition& t : m_oController->transitions()) {
        if (!t.from.empty() && t.from != current) continue;
        if (!IsTriggerSet(t.trigger)) continue;
        ResetTrigger(t.trigger);
        Enter(m_oController->FindState(t.to));
        return true;
    }
    return false;
}

void Animator::Advance(float a_fDelta) {
    if (!m_oController) return;
    if (m_nState < 0) {
        Enter(m_oController->defaultState());
        return;
    }
    if (TakeTransition()) return;
    const auto keep = m_oController; // a receiver of an event may replace the controller
    const AnimatorState* s = State();
    if (m_bFinished || a_fDelta <= 0) return;

    // Events and the end are judged on the cycle's clock; a receiver of an event may
    // change the state, which ends this step.
    const int state = m_nState;
    const float from = m_fTime;
    float to = m_fTime + a_fDelta;
    if (to >= s->duration - kEndTolerance && to < s->duration) to = s->duration;
    if (s->loop && s->duration > 0) {
        if (to < s->duration) {
            m_fTime = to;
            ApplyPose();
            FireEvents(from, to, false);
            return;
        }
        FireEvents(from, s->duration, false);
        while (m_nState == state && to >= s->duration) {
            to -= s->duration;
            FireEvents(0, std::min(to, s->duration), true);
        }
        if (m_nState != state) return;
        m_fTime = to;
        ApplyPose();
        return;
    }
    m_fTime = std::min(to, s->duration);
    ApplyPose();
    FireEvents(from, m_fTime, false);
    if (m_nState != state || m_fTime < s->duration) return;
    m_bFinished = true;
    if (!s->next.empty()) {
        if (int next = m_oController->FindState(s->next); next >= 0) Enter(next);
    }
}

void Animator::ApplyPose() {
    const AnimatorState* s = State();
    GameObject* self = gameObject();
    for (const AnimationTrack& track : s->tracks) {
        GameObject* target = track.target.empty() ? self : self->Find(track.target, false);
        if (!target) continue;
        const Vec3 v = track.Sample(m_fTime);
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

void Animator::FireEvents(float a_fFrom, float a_fTo, bool a_bInclusive) {
    const AnimatorState* s = State();
    if (!s || s->events.empty()) return;
    // The state may change under a receiver; events are taken from a copy of the list.
    const std::vector<AnimationEvent> events = s->events;
    const int state = m_nState;
    Ref<GameObject> self(gameObject());
    for (const AnimationEvent& e : events) {
        const bool after = a_bInclusive ? e.time >= a_fFrom : e.time > a_fFrom;
        if (!after || e.time > a_fTo) continue;
        if (GameObject* go = self.Get()) go->SendMessage(kEventMessage, e.name);
        if (m_nState != state) return;
    }
}

void Animator::OnEnable() {
    if (m_oController) Enter(m_oController->defaultState());
}

void Animator::LateUpdate() {
    Advance(m_bUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Load(const nlohmann::json& a_oData) {
    if (std::string path = json::Get<std::string>(a_oData, "controller", ""); !path.empty()) {
        m_oController = AnimatorController::Load(path);
    } else if (a_oData.contains("states")) {
        m_oController = AnimatorController::FromJson(a_oData);
    }
    const std::string mode = json::Get<std::string>(a_oData, "updateMode", "");
    if (mode == "unscaledTime") m_bUnscaled = true;
    if (mode == "normal") m_bUnscaled = false;
}

} // namespace eng
