#pragma once
// Scene-object functions of CExtension: finding objects and components by name, adding,
// removing and enabling components, setting transforms and rectangles whole or by axis,
// absolutely or relatively, coordinate conversions and messages. Every function accepts a
// missing object and then does nothing (or finds nothing).
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <any>
#include <string_view>

namespace CExtension {

// Depth-first among the object's descendants, each before its children; the object
// itself first when a_bIsIncludeSelf. Inactive objects are searched too.
eng::GameObject* ExFindChild(const eng::GameObject* a_oObj, std::string_view a_oName,
                             bool a_bIsIncludeSelf = false);
// Among a scene's root objects and their descendants, in order.
eng::GameObject* ExFindChild(const eng::Scene* a_oScene, std::string_view a_oName);

// The first T on the first descendant of that name or among its descendants (inactive
// ones included).
template <typename T>
T* ExFindComponent(const eng::GameObject* a_oObj, std::string_view a_oName) {
    eng::GameObject* child = ExFindChild(a_oObj, a_oName);
    return child ? child->GetComponentInChildren<T>(true) : nullptr;
}
// ExFindChild for an object the scene or template must hold: a missing one (or a missing
// parent) is logged as an error naming the parent and the name, so a renamed object shows
// in the log rather than leaving what it carries silently dead.
eng::GameObject* ExFindUnder(const eng::GameObject* a_oObj, std::string_view a_oName);
// ExFindComponent under the same rule: the first T on that descendant or among its
// descendants, a missing descendant logged.
template <typename T>
T* ExFindUnder(const eng::GameObject* a_oObj, std::string_view a_oName) {
    eng::GameObject* child = ExFindUnder(a_oObj, a_oName);
    return child ? child->GetComponentInChildren<T>(true) : nullptr;
}
// The object's T, added when it has none.
template <typename T>
T* ExAddComponent(eng::GameObject* a_oObj) {
    if (!a_oObj) return nullptr;
    if (T* existing = a_oObj->GetComponent<T>()) return existing;
    return a_oObj->AddComponent<T>();
}
// Removes the object's T at the end of the frame.
template <typename T>
void ExRemoveComponent(eng::GameObject* a_oObj) {
    if (!a_oObj) return;
    if (T* component = a_oObj->GetComponent<T>()) a_oObj->RemoveComponent(component);
}
template <typename T>
void ExSetEnableComponent(eng::GameObject* a_oObj, bool a_bIsEnable) {
    if (!a_oObj) return;
    if (T* component = a_oObj->GetComponent<T>()) component->SetEnabled(a_bIsEnable);
}

// --- transforms (local values unless named otherwise)
void ExSetLocalPos(eng::Transform* a_oTrans, const eng::Vec3& a_oPos, bool a_bIsRelative = false);
void ExSetLocalPosX(eng::Transform* a_oTrans, float a_fX, bool a_bIsRelative = false);
void ExSetLocalPosY(eng::Transform* a_oTrans, float a_fY, bool a_bIsRelative = false);
void ExSetLocalPosZ(eng::Transform* a_oTrans, float a_fZ, bool a_bIsRelative = false);
void ExSetWorldPos(eng::Transform* a_oTrans, const eng::Vec3& a_oPos, bool a_bIsRelative = false);
void ExSetLocalScale(eng::Transform* a_oTrans, const eng::Vec3& a_oScale, bool a_bIsRelative = false);
void ExSetLocalScaleX(eng::Transform* a_oTrans, float a_fX, bool a_bIsRelative = false);
void ExSetLocalScaleY(eng::Transform* a_oTrans, float a_fY, bool a_bIsRelative = false);
// Degrees about the view axis.
void ExSetLocalAngle(eng::Transform* a_oTrans, float a_fDegrees, bool a_bIsRelative = false);

// --- rectangles
void ExSetAnchorPos(eng::RectTransform* a_oTrans, const eng::Vec2& a_oPos, bool a_bIsRelative = false);
void ExSetAnchorPosX(eng::RectTransform* a_oTrans, float a_fX, bool a_bIsRelative = false);
void ExSetAnchorPosY(eng::RectTransform* a_oTrans, float a_fY, bool a_bIsRelative = false);
void ExSetSizeDelta(eng::RectTransform* a_oTrans, const eng::Vec2& a_oSize, bool a_bIsRelative = false);
void ExSetSizeDeltaX(eng::RectTransform* a_oTrans, float a_fX, bool a_bIsRelative = false);
void ExSetSizeDeltaY(eng::RectTransform* a_oTrans, float a_fY, bool a_bIsRelative = false);
void ExSetAnchors(eng::RectTransform* a_oTrans, const eng::Vec2& a_oMin, const eng::Vec2& a_oMax);
void ExSetPivot(eng::RectTransform* a_oTrans, const eng::Vec2& a_oPivot);

// --- coordinates: a point local to the object to world space, and back.
eng::Vec3 ExToWorld(const eng::Transform* a_oTrans, const eng::Vec3& a_oLocalPos);
eng::Vec3 ExToLocal(const eng::Transform* a_oTrans, const eng::Vec3& a_oWorldPos);

// --- messages by name: to the object's components, or to its active subtree too.
void ExSendMsg(const eng::GameObject* a_oObj, std::string_view a_oMsg, const std::any& a_oParam = {});
void ExBroadcastMsg(const eng::GameObject* a_oObj, std::string_view a_oMsg, const std::any& a_oParam = {});

// --- effects: plays the particle effect, from its start when a_bIsRestart.
void ExPlay(eng::ParticleSystem* a_oParticle, bool a_bIsRestart = false);

} // namespace CExtension
