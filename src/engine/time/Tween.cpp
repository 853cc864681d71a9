#include "engine/time/Tween.h"

#include "engine/time/TweenSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

Tween Tween::Property(Object* a_pTarget, TweenValue a_oEnd, float a_fDuration, Getter a_pGetter,
                      Setter a_pSetter) {
    TweenSystem* sys = TweenSystem::Current();
    if (!sys || !a_pTarget || !a_pGetter || !a_pSetter) return {};
    const std::uint32_t slot = sys->Make(TweenSystem::Kind::Property);
    TweenSystem::Record& r = sys->m_oRecords[slot];
    r.target = a_pTarget->GetInstanceID();
    r.to = a_oEnd;
    r.duration = std::max(0.0f, a_fDuration);
    r.get = a_pGetter;
    r.set = a_pSetter;
    return Tween(slot, r.serial);
}

Tween Tween::To(std::function<float()> a_oGetter, std::function<void(float)> a_oSetter, float a_fEnd,
                float a_fDuration) {
    TweenSystem* sys = TweenSystem::Current();
    if (!sys || !a_oGetter || !a_oSetter) return {};
    const std::uint32_t slot = sys->Make(TweenSystem::Kind::Custom);
    TweenSystem::Record& r = sys->m_oRecords[slot];
    r.to = ToTweenValue(a_fEnd);
    r.duration = std::max(0.0f, a_fDuration);
    r.customGet = std::move(a_oGetter);
    r.customSet = std::move(a_oSetter);
    return Tween(slot, r.serial);
}

Tween Tween::Move(Transform* a_pTarget, Vec3 a_oEnd, float a_fDuration) {
    return Property(
        a_pTarget, ToTweenValue(a_oEnd), a_fDuration,
        [](Object* o) { return ToTweenValue(static_cast<Transform*>(o)->position()); },
        [](Object* o, const TweenValue& v) { static_cast<Transform*>(o)->SetPosition(ToVec3(v)); });
}

Tween Tween::LocalMove(Transform* a_pTarget, Vec3 a_oEnd, float a_fDuration) {
    return Property(
        a_pTarget, ToTweenValue(a_oEnd), a_fDuration,
        [](Object* o) { return ToTweenValue(static_cast<Transform*>(o)->localPosition()); },
        [](Object* o, const TweenValue& v) { static_cast<Transform*>(o)->SetLocalPosition(ToVec3(v)); });
}

Tween Tween::LocalScale(Transform* a_pTarget, Vec3 a_oEnd, float a_fDuration) {
    return Property(
        a_pTarget, ToTweenValue(a_oEnd), a_fDuration,
        [](Object* o) { return ToTweenValue(static_cast<Transform*>(o)->localScale()); },
        [](Object* o, const TweenValue& v) { static_cast<Transform*>(o)->SetLocalScale(ToVec3(v)); });
}

Tween Tween::AnchoredPosition(RectTransform* a_pTarget, Vec2 a_oEnd, float a_fDuration) {
    return Property(
        a_pTarget, ToTweenValue(a_oEnd), a_fDuration,
        [](Object* o) { return ToTweenValue(static_cast<RectTransform*>(o)->anchoredPosition()); },
        [](Object* o, const TweenValue& v) {
            static_cast<RectTransform*>(o)->SetAnchoredPosition(ToVec2(v));
        });
}

Tween& Tween::SetDelay(float a_fSeconds) {
    if (auto* r = TweenSystem::Live(*this)) r->delay = std::max(0.0f, a_fSeconds);
    return *this;
}

Tween& Tween::SetEase(Ease a_eEase) {
    if (auto* r = TweenSystem::Live(*this)) r->ease = a_eEase;
    return *this;
}

Tween& Tween::SetUnscaled(bool a_bUnscaled) {
    if (auto* r = TweenSystem::Live(*this)) r->unscaled = a_bUnscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> a_oCallback) {
    if (auto* r = TweenSystem::Live(*this)) r->onComplete = std::move(a_oCallback);
    return *this;
}

Tween& Tween::LinkTo(Object* a_pObject) {
    if (auto* r = TweenSystem::Live(*this)) r->link = a_pObject ? a_pObject->GetInstanceID() : 0;
    return *this;
}

bool Tween::IsActive() const {
    TweenSystem* sys = TweenSystem::Current();
    const auto* r = sys ? sys->Find(m_nSlot, m_nSerial) : nullptr;
    return r && sys->IsActive(*r);
}

void Tween::Kill(bool a_bComplete) {
    TweenSystem* sys = TweenSystem::Current();
    if (sys && sys->Find(m_nSlot, m_nSerial)) sys->KillRecord(m_nSlot, a_bComplete);
}

} // namespace eng
