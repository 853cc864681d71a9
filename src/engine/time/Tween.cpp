/*
 * Creates tweens as records in the tween system and returns handles of slot and serial. The
 * transform tweens go through Property, which stores the target's id with a pair of accessor
 * functions; To stores callable objects and no target. Options and queries look the record up
 * again through the handle, so a handle whose tween is gone does nothing.
 */
#include "engine/time/Tween.h"

#include "engine/time/TweenSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

// The getter is only stored here, not called, so the start value is not yet fixed. The accessors
// cast the Object pointer back to a concrete type, so the target must really be of the type they
// expect.
Tween Tween::Property(Object* target, TweenValue end, float duration, Getter getter, Setter setter) {
    TweenSystem* sys = TweenSystem::Current();
    if (!sys || !target || !getter || !setter) return {};
    const std::uint32_t slot = sys->Make(TweenSystem::Kind::Property);
    TweenSystem::Record& r = sys->m_records[slot];
    r.target = target->GetInstanceID();
    r.to = end;
    // With 0 as the first argument, std::max turns a negative duration, and also NaN, into 0.
    r.duration = std::max(0.0f, duration);
    r.get = getter;
    r.set = setter;
    return Tween(slot, r.serial);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    TweenSystem* sys = TweenSystem::Current();
    if (!sys || !getter || !setter) return {};
    const std::uint32_t slot = sys->Make(TweenSystem::Kind::Custom);
    TweenSystem::Record& r = sys->m_records[slot];
    // The single float travels in the first of the four components; the other three stay 0.
    r.to = ToTweenValue(end);
    r.duration = std::max(0.0f, duration);
    r.customGet = std::move(getter);
    r.customSet = std::move(setter);
    return Tween(slot, r.serial);
}

// The lambdas capture nothing, which lets them convert to the plain function pointers that
// Property takes; the end value travels separately in the record.
Tween Tween::Move(Transform* target, Vec3 end, float duration) {
    return Property(
        target, ToTweenValue(end), duration,
        [](Object* o) { return ToTweenValue(static_cast<Transform*>(o)->position()); },
        [](Object* o, const TweenValue& v) { static_cast<Transform*>(o)->SetPosition(ToVec3(v)); });
}

Tween Tween::LocalMove(Transform* target, Vec3 end, float duration) {
    return Property(
        target, ToTweenValue(end), duration,
        [](Object* o) { return ToTweenValue(static_cast<Transform*>(o)->localPosition()); },
        [](Object* o, const TweenValue& v) { static_cast<Transform*>(o)->SetLocalPosition(ToVec3(v)); });
}

Tween Tween::LocalScale(Transform* target, Vec3 end, float duration) {
    return Property(
        target, ToTweenValue(end), duration,
        [](Object* o) { return ToTweenValue(static_cast<Transform*>(o)->localScale()); },
        [](Object* o, const TweenValue& v) { static_cast<Transform*>(o)->SetLocalScale(ToVec3(v)); });
}

Tween Tween::AnchoredPosition(RectTransform* target, Vec2 end, float duration) {
    return Property(
        target, ToTweenValue(end), duration,
        [](Object* o) { return ToTweenValue(static_cast<RectTransform*>(o)->anchoredPosition()); },
        [](Object* o, const TweenValue& v) {
            static_cast<RectTransform*>(o)->SetAnchoredPosition(ToVec2(v));
        });
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = TweenSystem::Live(*this)) r->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* r = TweenSystem::Live(*this)) r->ease = ease;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* r = TweenSystem::Live(*this)) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // One callback is held per tween, so a second call replaces the first.
    if (auto* r = TweenSystem::Live(*this)) r->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::LinkTo(Object* object) {
    // Passing null removes an existing link, as id 0 stands for no object.
    if (auto* r = TweenSystem::Live(*this)) r->link = object ? object->GetInstanceID() : 0;
    return *this;
}

bool Tween::IsActive() const {
    TweenSystem* sys = TweenSystem::Current();
    // The slot alone does not identify a tween; the serial must match too, or the handle counts as
    // inactive.
    const auto* r = sys ? sys->Find(m_slot, m_serial) : nullptr;
    return r && sys->IsActive(*r);
}

void Tween::Kill(bool complete) {
    TweenSystem* sys = TweenSystem::Current();
    // KillRecord receives only the slot, so the serial is checked first; otherwise an old handle
    // could end a different tween that now occupies the slot.
    if (sys && sys->Find(m_slot, m_serial)) sys->KillRecord(m_slot, complete);
}

} // namespace eng
