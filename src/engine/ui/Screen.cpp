#include "engine/ui/Screen.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace eng {

Rect Screen::safeArea() {
    return s_oSafeArea ? *s_oSafeArea : Rect{0, 0, float(s_nWidth), float(s_nHeight)};
}

void Screen::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == s_nWidth && height == s_nHeight) return;
    s_nWidth = width;
    s_nHeight = height;
    if (s_oSafeArea && (s_oSafeArea->x + s_oSafeArea->w > float(s_nWidth) ||
                        s_oSafeArea->y + s_oSafeArea->h > float(s_nHeight)))
        s_oSafeArea.reset();
    Canvas::RefreshAll();
}

void Screen::SetSafeArea(Rect area) {
    s_oSafeArea = area;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    s_oRequest = ResolutionRequest{width, height, fullScreen};
    s_bFullScreen = fullScreen;
}

std::optional<Screen::ResolutionRequest> Screen::TakeResolutionRequest() {
    auto r = s_oRequest;
    s_oRequest.reset();
    return r;
}

void Screen::Reset() {
    s_oSafeArea.reset();
    s_fDpi = 160;
    s_oDisplay = {720, 1280, 60};
    s_bFullScreen = false;
    s_nSleepTimeout = -2;
    s_oRequest.reset();
    SetSize(720, 1280);
}

} // namespace eng
