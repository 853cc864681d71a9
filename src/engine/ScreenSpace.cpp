/*
 * Converts points between the screen, the world and an object's local space. The conversions go
 * through ScreenMapOf, which picks the mapping from the object's place in the hierarchy.
 */
#include "engine/ScreenSpace.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace eng {

ScreenMap ScreenMapOf(const GameObject* a_pObject) {
    Canvas* root = nullptr;
    for (const GameObject* o = a_pObject; o; o = o->parent()) {
        // Overwriting root on the way up leaves the outermost enabled canvas: with canvas B inside
        // canvas A the result is A, or B if A is disabled.
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    if (root) return root->screenMap();
    if (const Camera* cam = Camera::main()) return cam->screenMap();
    return OverlayScreenMap();
}

Vec3 ScreenToWorld(const GameObject* a_pSpaceOf, Vec2 a_oScreen) {
    return ScreenMapOf(a_pSpaceOf).FromScreen(a_oScreen);
}

Vec2 WorldToScreen(const GameObject* a_pSpaceOf, Vec3 a_oWorld) {
    return ScreenMapOf(a_pSpaceOf).ToScreen(a_oWorld);
}

Vec3 ScreenToLocal(const GameObject* a_pObject, Vec2 a_oScreen) {
    // The transform is read without a check, so the object must not be null here, though
    // ScreenMapOf accepts null.
    Vec3 local = a_pObject->transform()->WorldToLocal(ScreenToWorld(a_pObject, a_oScreen));
    local.z = 0;
    return local;
}

bool RectContainsScreenPoint(const RectTransform* a_pRect, Vec2 a_oScreen) {
    if (!a_pRect || !a_pRect->gameObject()) return false;
    return a_pRect->rect().Contains(ScreenToLocal(a_pRect->gameObject(), a_oScreen).xy());
}

Vec2 ScreenPointOf(const GameObject* a_pObject) {
    Vec3 p = a_pObject->transform()->position();
    // A rect's centre need not lie at its transform's position, so the centre stands for the
    // object.
    if (const RectTransform* rt = a_pObject->rectTransform()) p = rt->LocalToWorld(rt->rect().Center());
    return WorldToScreen(a_pObject, p);
}

} // namespace eng
