#include "foundation/CExtensionScene.h"

#include "foundation/Func.h"

namespace CExtension {

// Callers must expect null, as ExFindComponent does before it asks the child for a component.
eng::GameObject* ExFindChild(const eng::GameObject* a_oObj, std::string_view a_oName, bool a_bIsIncludeSelf) {
    return a_oObj ? a_oObj->Find(a_oName, a_bIsIncludeSelf) : nullptr;
}

eng::GameObject* ExFindChild(const eng::Scene* a_oScene, std::string_view a_oName) {
    return a_oScene ? a_oScene->Find(a_oName) : nullptr;
}

eng::GameObject* ExFindUnder(const eng::GameObject* a_oObj, std::string_view a_oName) {
    eng::GameObject* child = ExFindChild(a_oObj, a_oName);
    if (!child)
        Func::ShowLogError("no object named \"{0}\" under \"{1}\"", a_oName,
                           a_oObj ? std::string_view(a_oObj->name()) : std::string_view("(no parent)"));
    return child;
}

namespace {
// With an old value of 3 and an argument of 2, a relative call gives 5 and an absolute one gives
// 2.
float Apply(float a_fOld, float a_fValue, bool a_bIsRelative) {
    return a_bIsRelative ? a_fOld + a_fValue : a_fValue;
}
// Works axis by axis, so a zero leaves its axis alone only in a relative call: (1, 2, 3) with (0,
// 5, 0) gives (1, 7, 3), while an absolute call gives (0, 5, 0).
eng::Vec3 Apply(eng::Vec3 a_oOld, eng::Vec3 a_oValue, bool a_bIsRelative) {
    return a_bIsRelative ? eng::Vec3{a_oOld.x + a_oValue.x, a_oOld.y + a_oValue.y, a_oOld.z + a_oValue.z}
                         : a_oValue;
}
eng::Vec2 Apply(eng::Vec2 a_oOld, eng::Vec2 a_oValue, bool a_bIsRelative) {
    return a_bIsRelative ? eng::Vec2{a_oOld.x + a_oValue.x, a_oOld.y + a_oValue.y} : a_oValue;
}
} // namespace

void ExSetLocalPos(eng::Transform* a_oTrans, const eng::Vec3& a_oPos, bool a_bIsRelative) {
    if (a_oTrans) a_oTrans->SetLocalPosition(Apply(a_oTrans->localPosition(), a_oPos, a_bIsRelative));
}
// Starts from the current position so that y and z are written back as they were: (1, 2, 3) with x
// 5 becomes (5, 2, 3), or (6, 2, 3) when relative.
void ExSetLocalPosX(eng::Transform* a_oTrans, float a_fX, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec3 pos = a_oTrans->localPosition();
    pos.x = Apply(pos.x, a_fX, a_bIsRelative);
    a_oTrans->SetLocalPosition(pos);
}
void ExSetLocalPosY(eng::Transform* a_oTrans, float a_fY, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec3 pos = a_oTrans->localPosition();
    pos.y = Apply(pos.y, a_fY, a_bIsRelative);
    a_oTrans->SetLocalPosition(pos);
}
void ExSetLocalPosZ(eng::Transform* a_oTrans, float a_fZ, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec3 pos = a_oTrans->localPosition();
    pos.z = Apply(pos.z, a_fZ, a_bIsRelative);
    a_oTrans->SetLocalPosition(pos);
}
// A relative offset is added to the world position, so it runs along the world axes and not the
// parent's.
void ExSetWorldPos(eng::Transform* a_oTrans, const eng::Vec3& a_oPos, bool a_bIsRelative) {
    if (a_oTrans) a_oTrans->SetPosition(Apply(a_oTrans->position(), a_oPos, a_bIsRelative));
}
// Relative means added, not multiplied: a scale of 2 with 0.5 becomes 2.5, and the value that
// changes nothing is 0, not 1.
void ExSetLocalScale(eng::Transform* a_oTrans, const eng::Vec3& a_oScale, bool a_bIsRelative) {
    if (a_oTrans) a_oTrans->SetLocalScale(Apply(a_oTrans->localScale(), a_oScale, a_bIsRelative));
}
void ExSetLocalScaleX(eng::Transform* a_oTrans, float a_fX, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec3 scale = a_oTrans->localScale();
    scale.x = Apply(scale.x, a_fX, a_bIsRelative);
    a_oTrans->SetLocalScale(scale);
}
void ExSetLocalScaleY(eng::Transform* a_oTrans, float a_fY, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec3 scale = a_oTrans->localScale();
    scale.y = Apply(scale.y, a_fY, a_bIsRelative);
    a_oTrans->SetLocalScale(scale);
}
// The sum is not wrapped here: 350 with a relative 20 passes 370 to the setter.
void ExSetLocalAngle(eng::Transform* a_oTrans, float a_fDegrees, bool a_bIsRelative) {
    if (a_oTrans) a_oTrans->SetLocalRotation(Apply(a_oTrans->localRotation(), a_fDegrees, a_bIsRelative));
}

void ExSetAnchorPos(eng::RectTransform* a_oTrans, const eng::Vec2& a_oPos, bool a_bIsRelative) {
    if (a_oTrans) a_oTrans->SetAnchoredPosition(Apply(a_oTrans->anchoredPosition(), a_oPos, a_bIsRelative));
}
void ExSetAnchorPosX(eng::RectTransform* a_oTrans, float a_fX, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec2 pos = a_oTrans->anchoredPosition();
    pos.x = Apply(pos.x, a_fX, a_bIsRelative);
    a_oTrans->SetAnchoredPosition(pos);
}
void ExSetAnchorPosY(eng::RectTransform* a_oTrans, float a_fY, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec2 pos = a_oTrans->anchoredPosition();
    pos.y = Apply(pos.y, a_fY, a_bIsRelative);
    a_oTrans->SetAnchoredPosition(pos);
}
void ExSetSizeDelta(eng::RectTransform* a_oTrans, const eng::Vec2& a_oSize, bool a_bIsRelative) {
    if (a_oTrans) a_oTrans->SetSizeDelta(Apply(a_oTrans->sizeDelta(), a_oSize, a_bIsRelative));
}
// No lower limit is applied here: a width of 100 with a relative -120 passes -20 on.
void ExSetSizeDeltaX(eng::RectTransform* a_oTrans, float a_fX, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec2 size = a_oTrans->sizeDelta();
    size.x = Apply(size.x, a_fX, a_bIsRelative);
    a_oTrans->SetSizeDelta(size);
}
void ExSetSizeDeltaY(eng::RectTransform* a_oTrans, float a_fY, bool a_bIsRelative) {
    if (!a_oTrans) return;
    eng::Vec2 size = a_oTrans->sizeDelta();
    size.y = Apply(size.y, a_fY, a_bIsRelative);
    a_oTrans->SetSizeDelta(size);
}
void ExSetAnchors(eng::RectTransform* a_oTrans, const eng::Vec2& a_oMin, const eng::Vec2& a_oMax) {
    if (a_oTrans) a_oTrans->SetAnchors(a_oMin, a_oMax);
}
void ExSetPivot(eng::RectTransform* a_oTrans, const eng::Vec2& a_oPivot) {
    if (a_oTrans) a_oTrans->SetPivot(a_oPivot);
}

// Without a transform the point comes back unchanged, as if local and world space were the same,
// so the result does not reveal that the transform was missing.
eng::Vec3 ExToWorld(const eng::Transform* a_oTrans, const eng::Vec3& a_oLocalPos) {
    return a_oTrans ? a_oTrans->LocalToWorld(a_oLocalPos) : a_oLocalPos;
}
eng::Vec3 ExToLocal(const eng::Transform* a_oTrans, const eng::Vec3& a_oWorldPos) {
    return a_oTrans ? a_oTrans->WorldToLocal(a_oWorldPos) : a_oWorldPos;
}

// A receiver has to read the parameter as exactly the type that was stored, since std::any does
// not convert: an int cannot be read as a float.
void ExSendMsg(const eng::GameObject* a_oObj, std::string_view a_oMsg, const std::any& a_oParam) {
    if (a_oObj) a_oObj->SendMessage(a_oMsg, a_oParam);
}
void ExBroadcastMsg(const eng::GameObject* a_oObj, std::string_view a_oMsg, const std::any& a_oParam) {
    if (a_oObj) a_oObj->BroadcastMessage(a_oMsg, a_oParam);
}

void ExPlay(eng::ParticleSystem* a_oParticle, bool a_bIsRestart) {
    if (a_oParticle) a_oParticle->Play(a_bIsRestart);
}

} // namespace CExtension
