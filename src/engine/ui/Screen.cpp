#include "engine/ui/Screen.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace eng {

Rect Screen::safeArea() {
    return s_oSafeArea ? *s_oSafeArea : Rect{0, 0, float(s_nWidth), float(s_nHeight)};
}

void Screen::SetSize(int a_nWidth, int a_nHeight) {
    a_nWidth = std::max(1, a_nWidth);
    a_nHeight = std::max(1, a_nHeight);
    if (a_nWidth == s_nWidth && a_nHeight == s_nHeight) return;
    s_nWidth = a_nWidth;
    s_nHeight = a_nHeight;
    if (s_oSafeArea && (s_oSafeArea->x + s_oSafeArea->w > float(s_nWidth) ||
                        s_oSafeArea->y + s_oSafeArea->h > float(s_nHeight)))
        s_oSafeArea.reset();
    Canvas::RefreshAll();
}

void Screen::SetSafeArea(Rect a_oArea) {
    s_oSafeArea = a_oArea;
}

void Screen::SetResolution(int a_nWidth, int a_nHeight, bool a_bFullScreen) {
    s_oRequest = ResolutionRequest{a_nWidth, a_nHeight, a_bFullScreen};
    s_bFullScreen = a_bFullScreen;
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
