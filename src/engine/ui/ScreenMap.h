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

    Vec2 ToScreen(Vec3 world) const {
        return {originOnScreen.x + world.x * pixelsPerUnit, originOnScreen.y + world.y * pixelsPerUnit};
    }
    Vec3 FromScreen(Vec2 screen) const {
        return {(screen.x - originOnScreen.x) / pixelsPerUnit, (screen.y - originOnScreen.y) / pixelsPerUnit,
                0};
    }
    Vec2 ToWindow(Vec3 world) const {
        const Vec2 s = ToScreen(world);
        return {s.x, screenHeight - s.y};
    }
};

} // namespace eng
