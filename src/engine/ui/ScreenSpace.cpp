#include "engine/ui/ScreenSpace.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace eng {

ScreenMap ScreenMapOf(const GameObject* a_pObject) {
    Canvas* root = nullptr;
    for (const GameObject* o = a_pObject; o; o = o->parent()) {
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
    if (const RectTransform* rt = a_pObject->rectTransform()) p = rt->LocalToWorld(rt->rect().Center());
    return WorldToScreen(a_pObject, p);
}

namespace {
float ExpandFactor(Vec2 a_oReferenceSize) {
    if (a_oReferenceSize.x <= 0 || a_oReferenceSize.y <= 0) return 1;
    return std::min(float(Screen::width()) / a_oReferenceSize.x,
                    float(Screen::height()) / a_oReferenceSize.y);
}
} // namespace

Vec2 ReferenceToScreen(Vec2 a_oReferencePoint, Vec2 a_oReferenceSize) {
    return Screen::size() / 2 + (a_oReferencePoint - a_oReferenceSize / 2) * ExpandFactor(a_oReferenceSize);
}

Vec2 ScreenToReference(Vec2 a_oScreen, Vec2 a_oReferenceSize) {
    return a_oReferenceSize / 2 + (a_oScreen - Screen::size() / 2) / ExpandFactor(a_oReferenceSize);
}

} // namespace eng
