/*
 * Keeps the screen's size, safe area and pending window request in static state shared by the
 * whole program. The safe area is held either as a fixed rect or as insets, and setting one drops
 * the other. Changes to size or safe area raise the revision, but only SetSize() also refreshes
 * the canvases.
 */
#include "engine/ui/Screen.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace eng {

Rect Screen::safeArea() {
    const float w = float(s_width), h = float(s_height);
    if (s_insets) {
        // On a screen 720 wide, insets of 40 left and 30 right give x 40 and width 650. Negative
        // insets count as 0, and the size never drops below 0.
        const float left = std::clamp(s_insets->left, 0.0f, w),
                    bottom = std::clamp(s_insets->bottom, 0.0f, h);
        return {left, bottom, std::max(0.0f, w - left - std::max(0.0f, s_insets->right)),
                std::max(0.0f, h - bottom - std::max(0.0f, s_insets->top))};
    }
    return s_safeArea ? *s_safeArea : Rect{0, 0, w, h};
}

void Screen::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == s_width && height == s_height) return;
    s_width = width;
    s_height = height;
    if (s_safeArea &&
        (s_safeArea->x + s_safeArea->w > float(s_width) || s_safeArea->y + s_safeArea->h > float(s_height)))
        s_safeArea.reset();
    // Raised before the refresh, so code run by it already sees the new count.
    ++s_revision;
    Canvas::RefreshAll();
}

void Screen::SetSafeArea(Rect area) {
    s_safeArea = area;
    s_insets.reset();
    ++s_revision;
}

void Screen::SetSafeAreaInsets(float left, float top, float right, float bottom) {
    s_insets = Insets{left, top, right, bottom};
    s_safeArea.reset();
    ++s_revision;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // A newer request replaces one not yet taken; fullScreen() reports the requested mode at once.
    s_request = ResolutionRequest{width, height, fullScreen};
    s_fullScreen = fullScreen;
}

std::optional<Screen::ResolutionRequest> Screen::TakeResolutionRequest() {
    auto r = s_request;
    s_request.reset();
    return r;
}

void Screen::Reset() {
    s_safeArea.reset();
    s_insets.reset();
    // Counted here as well because SetSize() returns early when the size is already 720 x 1280.
    ++s_revision;
    s_dpi = 160;
    s_display = {720, 1280, 60};
    s_fullScreen = false;
    s_sleepTimeout = -2;
    s_request.reset();
    SetSize(720, 1280);
}

} // namespace eng
