#pragma once
// Screen points of objects and objects' points of the screen. An object under a canvas
// lives in its root canvas's space; any other object in the main camera's world (or, with
// no main camera, in the overlay space). Screen points are pixels from the bottom-left.
#include "engine/base/Math.h"
#include "engine/ui/ScreenMap.h"

#include <optional>

namespace eng {

class GameObject;
class RectTransform;

// The map of the space the object lives in.
ScreenMap ScreenMapOf(const GameObject* a_pObject);
// A screen point in the world space of that object's space (z 0), and back.
Vec3 ScreenToWorld(const GameObject* a_pSpaceOf, Vec2 a_oScreen);
Vec2 WorldToScreen(const GameObject* a_pSpaceOf, Vec3 a_oWorld);
// A screen point in the object's local frame (z 0).
Vec3 ScreenToLocal(const GameObject* a_pObject, Vec2 a_oScreen);
// Whether a screen point lies in the rectangle (edges included).
bool RectContainsScreenPoint(const RectTransform* a_pRect, Vec2 a_oScreen);
// Where the object shows on the screen: its rectangle's centre, or its position.
Vec2 ScreenPointOf(const GameObject* a_pObject);

// A reference rectangle (units from its bottom-left corner) fitted inside the screen with
// expand matching and centred, as a canvas scaler with that reference resolution lays it
// out: its points to screen points, and back.
Vec2 ReferenceToScreen(Vec2 a_oReferencePoint, Vec2 a_oReferenceSize = {720, 1280});
Vec2 ScreenToReference(Vec2 a_oScreen, Vec2 a_oReferenceSize = {720, 1280});

} // namespace eng
