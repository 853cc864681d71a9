#pragma once
// How the desktop back end opens its window, filled in by the app from the command line.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

struct SdlOptions {
    // Window size in screen points; 0 x 0 sizes it from the display's usable height h as
    // (int)(h * 0.9 * 0.5625) x (int)(h * 0.9), a phone-shaped window.
    int windowWidth = 0, windowHeight = 0;
    std::string title = "Kestrova";
    bool vsync = true;
    // Waits between frames to keep to Time::targetFrameRate(); off for benchmarks.
    bool pace = true;
    // Opens the sound device; without one (or when false) sound goes to a silent device.
    bool audio = true;
    // Keeps the window unmapped (tests and benchmarks that only read pixels back).
    bool hidden = false;
    // Folder holding Fonts/manifest.json; empty: the engine's asset folder.
    std::string assetDir;
};

// "720x1280" -> {720, 1280}; none when malformed or not positive.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view s);

} // namespace eng
