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
ScreenMap ScreenMapOf(const GameObject* object);
// A screen point in the world space of that object's space (z 0), and back.
Vec3 ScreenToWorld(const GameObject* spaceOf, Vec2 screen);
Vec2 WorldToScreen(const GameObject* spaceOf, Vec3 world);
// A screen point in the object's local frame (z 0).
Vec3 ScreenToLocal(const GameObject* object, Vec2 screen);
// Whether a screen point lies in the rectangle (edges included).
bool RectContainsScreenPoint(const RectTransform* rect, Vec2 screen);
// Where the object shows on the screen: its rectangle's centre, or its position.
Vec2 ScreenPointOf(const GameObject* object);

// A reference rectangle (units from its bottom-left corner) fitted inside the screen with
// expand matching and centred, as a canvas scaler with that reference resolution lays it
// out: its points to screen points, and back.
Vec2 ReferenceToScreen(Vec2 referencePoint, Vec2 referenceSize = {720, 1280});
Vec2 ScreenToReference(Vec2 screen, Vec2 referenceSize = {720, 1280});

} // namespace eng
