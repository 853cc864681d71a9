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
    static int width() { return s_width; }
    static int height() { return s_height; }
    static Vec2 size() { return {float(s_width), float(s_height)}; }
    // The whole screen unless the back end set a smaller area.
    static Rect safeArea();
    static float dpi() { return s_dpi; }
    // The display's own resolution and refresh rate (not the window's).
    static const Resolution& currentResolution() { return s_display; }
    static bool fullScreen() { return s_fullScreen; }
    // -1: never sleep; -2 (the default): as the system is set.
    static int sleepTimeout() { return s_sleepTimeout; }
    static void SetSleepTimeout(int seconds) { s_sleepTimeout = seconds; }

    // --- set by the back end
    // Sizes below one pixel are taken as one. Clears a safe area rect that no longer fits.
    static void SetSize(int width, int height);
    // A fixed safe area rect (drops the insets below).
    static void SetSafeArea(Rect area);
    // Insets in pixels from the left, top, right and bottom edges: the safe area follows
    // every later size, as a notched phone's does when it turns.
    static void SetSafeAreaInsets(float left, float top, float right, float bottom);
    // Counts changes of the size or the safe area; a layout compares it with the count it
    // was made for.
    static unsigned revision() { return s_revision; }
    static void SetDpi(float dpi) { s_dpi = dpi; }
    static void SetCurrentResolution(Resolution display) { s_display = display; }
    // Whether the window is full screen now (a window manager may change it too).
    static void SetFullScreenState(bool fullScreen) { s_fullScreen = fullScreen; }

    // --- window requests from the game
    struct ResolutionRequest {
        int width;
        int height;
        bool fullScreen;
    };
    static void SetResolution(int width, int height, bool fullScreen);
    // Full screen or back to the window, keeping its size (a request of size 0 x 0).
    static void SetFullScreen(bool fullScreen) { SetResolution(0, 0, fullScreen); }
    // The request not yet applied, once (the back end takes it).
    static std::optional<ResolutionRequest> TakeResolutionRequest();

    // Back to the defaults: 720 x 1280 at 160 dpi, 60 Hz, the whole screen safe, no request.
    static void Reset();

private:
    static inline int s_width = 720;
    static inline int s_height = 1280;
    static inline std::optional<Rect> s_safeArea;
    struct Insets {
        float left, top, right, bottom;
    };
    static inline std::optional<Insets> s_insets;
    static inline unsigned s_revision = 0;
    static inline float s_dpi = 160;
    static inline Resolution s_display{720, 1280, 60};
    static inline bool s_fullScreen = false;
    static inline int s_sleepTimeout = -2;
    static inline std::optional<ResolutionRequest> s_request;
};

} // namespace eng
