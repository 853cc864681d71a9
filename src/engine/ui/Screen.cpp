#include "engine/ui/Screen.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace eng {

Rect Screen::safeArea() {
    return s_safeArea ? *s_safeArea : Rect{0, 0, float(s_width), float(s_height)};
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
    Canvas::RefreshAll();
}

void Screen::SetSafeArea(Rect area) {
    s_safeArea = area;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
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
    s_dpi = 160;
    s_display = {720, 1280, 60};
    s_fullScreen = false;
    s_sleepTimeout = -2;
    s_request.reset();
    SetSize(720, 1280);
}

} // namespace eng
