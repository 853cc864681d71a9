/*
 * Converts points between the screen and the space an object lives in. ScreenMapOf() picks the
 * map, and the object functions go through it, so they agree on which canvas or camera applies.
 * The reference-size pair at the end needs no object and depends only on the current screen size.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace eng {

ScreenMap ScreenMapOf(const GameObject* object) {
    Canvas* root = nullptr;
    for (const GameObject* o = object; o; o = o->parent()) {
        // No break here: the walk goes on to the top so that the outermost enabled canvas wins.
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    if (root) return root->screenMap();
    if (const Camera* cam = Camera::main()) return cam->screenMap();
    return OverlayScreenMap();
}

Vec3 ScreenToWorld(const GameObject* spaceOf, Vec2 screen) {
    return ScreenMapOf(spaceOf).FromScreen(screen);
}

Vec2 WorldToScreen(const GameObject* spaceOf, Vec3 world) {
    return ScreenMapOf(spaceOf).ToScreen(world);
}

Vec3 ScreenToLocal(const GameObject* object, Vec2 screen) {
    Vec3 local = object->transform()->WorldToLocal(ScreenToWorld(object, screen));
    local.z = 0;
    return local;
}

bool RectContainsScreenPoint(const RectTransform* rect, Vec2 screen) {
    if (!rect || !rect->gameObject()) return false;
    return rect->rect().Contains(ScreenToLocal(rect->gameObject(), screen).xy());
}

Vec2 ScreenPointOf(const GameObject* object) {
    Vec3 p = object->transform()->position();
    // The rectangle's centre differs from the position unless the pivot is (0.5, 0.5).
    if (const RectTransform* rt = object->rectTransform()) p = rt->LocalToWorld(rt->rect().Center());
    return WorldToScreen(object, p);
}

namespace {
float ExpandFactor(Vec2 referenceSize) {
    // A size that is not positive gives factor 1, which also keeps ScreenToReference() from
    // dividing by zero.
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    return std::min(float(Screen::width()) / referenceSize.x, float(Screen::height()) / referenceSize.y);
}
} // namespace

Vec2 ReferenceToScreen(Vec2 referencePoint, Vec2 referenceSize) {
    // On a 1080 x 1280 screen a 720 x 1280 reference has factor min(1.5, 1) = 1, so its corner (0,
    // 0) lands at (180, 0).
    return Screen::size() / 2 + (referencePoint - referenceSize / 2) * ExpandFactor(referenceSize);
}

Vec2 ScreenToReference(Vec2 screen, Vec2 referenceSize) {
    return referenceSize / 2 + (screen - Screen::size() / 2) / ExpandFactor(referenceSize);
}

} // namespace eng
