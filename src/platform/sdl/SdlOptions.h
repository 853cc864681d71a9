#pragma once
// How the desktop back end opens its window, filled in by the app from the command line.
#include "engine/core/Backend.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

struct SdlOptions {
    // Window size in screen points; 0 x 0 sizes it from the display's usable height h as
    // (int)(h * 0.9 * 0.5625) x (int)(h * 0.9), a phone-shaped window.
    int windowWidth = 0, windowHeight = 0;
    // Where the window stood when the last run ended: its size (unless windowWidth and
    // windowHeight are given), its position when that is on a display, its full screen.
    std::optional<WindowPlacement> placement;
    std::string title = "Kestrova";
    bool vsync = true;
    // Waits between frames to keep to Time::targetFrameRate(); off for benchmarks.
    bool pace = true;
    // Opens the sound device; without one (or when false) sound goes to a silent device.
    bool audio = true;
    // Gives the window the game's icon (a page's tab shows the web app's own).
    bool icon = true;
    // Keeps the window unmapped (tests and benchmarks that only read pixels back).
    bool hidden = false;
    // Folder holding Fonts/manifest.json; empty: the engine's asset folder.
    std::string assetDir;
};

// "720x1280" -> {720, 1280}; none when malformed or not positive. (Inline: the program
// parses the command line before it loads the desktop back end.)
inline std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    int w = 0, h = 0;
    const auto a = std::from_chars(begin, begin + x, w);
    const auto b = std::from_chars(begin + x + 1, end, h);
    if (a.ec != std::errc() || a.ptr != begin + x || b.ec != std::errc() || b.ptr != end || w <= 0 || h <= 0)
        return std::nullopt;
    return std::pair{w, h};
}

} // namespace eng
