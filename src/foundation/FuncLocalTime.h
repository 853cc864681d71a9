#pragma once
// The local time zone as the C library keeps it: its offset from UTC at an instant, and a
// fixed zone for a replayed run. FuncLocalTimePosix.cpp and FuncLocalTimeWindows.cpp hold
// each system's side (gmtime_r and localtime_r come from <ctime> on both).
#include <chrono>
#include <ctime>

namespace Func {

// How far the local time is ahead of UTC at the instant (daylight saving included).
std::chrono::seconds UtcOffsetAt(std::time_t a_nInstant);

// Makes the process's local zone a fixed offset east of UTC, for every later reading.
void SetFixedTimeZone(int a_nSecondsEast);

} // namespace Func
