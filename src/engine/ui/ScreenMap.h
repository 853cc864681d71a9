#pragma once
// How the points of one drawing space (a camera's world, or the overlay space of screen
// canvases) land on the screen: a uniform scale and an offset, since cameras look
// straight down the z axis without rotation. The overlay space is in screen pixels with
// its origin at the screen's centre, y up.
//
// Two pixel frames meet here: "screen" points (input, safe area) have their origin at the
// bottom-left, y up; "window" points (the draw list) at the top-left, y down.
#include "engine/base/Math.h"

namespace eng {

struct ScreenMap {
    float pixelsPerUnit = 1;
    Vec2 originOnScreen; // where the space's origin lies, screen pixels
    float screenHeight = 0;

    Vec2 ToScreen(Vec3 a_oWorld) const {
        return {originOnScreen.x + a_oWorld.x * pixelsPerUnit, originOnScreen.y + a_oWorld.y * pixelsPerUnit};
    }
    Vec3 FromScreen(Vec2 a_oScreen) const {
        return {(a_oScreen.x - originOnScreen.x) / pixelsPerUnit,
                (a_oScreen.y - originOnScreen.y) / pixelsPerUnit, 0};
    }
    Vec2 ToWindow(Vec3 a_oWorld) const {
        const Vec2 s = ToScreen(a_oWorld);
        return {s.x, screenHeight - s.y};
    }
};

} // namespace eng
