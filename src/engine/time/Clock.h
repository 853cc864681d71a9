#pragma once
// The device's wall clock, apart from frame time: it goes on whatever the time scale and
// however fast frames are run. Tests and replays may replace its source.
#include <ctime>
#include <functional>

namespace eng {

class Clock {
public:
    // Seconds since a fixed point (the system clock unless replaced).
    static double Now();
    // Now(), in whole seconds since the epoch: what the game's dates and logs read.
    static std::time_t NowSeconds();
    // Replaces the source; an empty function restores the system clock. Main thread only.
    static void SetSource(std::function<double()> source);
};

} // namespace eng
