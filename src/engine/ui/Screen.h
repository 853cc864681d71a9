#pragma once
// The screen the game draws on, as the back end reports it. Sizes are in pixels; the
// safe area (the part not covered by notches and rounded corners) is x, y from the
// bottom-left corner, y up. A change of size re-lays out every canvas at once.
//
// Window requests (SetResolution) are only recorded here: the back end applies them and
// reports the size it got through SetSize.
#include "engine/base/Math.h"

#include <optional>

namespace eng {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static int width() { return s_nWidth; }
    static int height() { return s_nHeight; }
    static Vec2 size() { return {float(s_nWidth), float(s_nHeight)}; }
    // The whole screen unless the back end set a smaller area.
    static Rect safeArea();
    static float dpi() { return s_fDpi; }
    // The display's own resolution and refresh rate (not the window's).
    static const Resolution& currentResolution() { return s_oDisplay; }
    static bool fullScreen() { return s_bFullScreen; }
    // -1: never sleep; -2 (the default): as the system is set.
    static int sleepTimeout() { return s_nSleepTimeout; }
    static void SetSleepTimeout(int seconds) { s_nSleepTimeout = seconds; }

    // --- set by the back end
    // Sizes below one pixel are taken as one. Clears a safe area that no longer fits.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi) { s_fDpi = dpi; }
    static void SetCurrentResolution(Resolution display) { s_oDisplay = display; }

    // --- window requests from the game
    struct ResolutionRequest {
        int width;
        int height;
        bool fullScreen;
    };
    static void SetResolution(int width, int height, bool fullScreen);
    // The request not yet applied, once (the back end takes it).
    static std::optional<ResolutionRequest> TakeResolutionRequest();

    // Back to the defaults: 720 x 1280 at 160 dpi, 60 Hz, no request.
    static void Reset();

private:
    static inline int s_nWidth = 720;
    static inline int s_nHeight = 1280;
    static inline std::optional<Rect> s_oSafeArea;
    static inline float s_fDpi = 160;
    static inline Resolution s_oDisplay{720, 1280, 60};
    static inline bool s_bFullScreen = false;
    static inline int s_nSleepTimeout = -2;
    static inline std::optional<ResolutionRequest> s_oRequest;
};

} // namespace eng
