/*
 * Puts a settable time behind eng::Clock and fixes the process's time zone through TZ.
 */
#include "app/replay/ReplayClock.h"

#include "engine/time/Clock.h"

#include <cstdlib>
#include <fmt/format.h>

namespace kestrova {

ReplayClock::ReplayClock(std::int64_t a_nStartTime, int a_nUtcOffset) : m_dNow(double(a_nStartTime)) {
    // POSIX zones count west of UTC: "<+0130>-01:30:00" is 1 h 30 east.
    const int east = a_nUtcOffset < 0 ? -a_nUtcOffset : a_nUtcOffset;
    // The sign is split off first, so the divisions work on a positive number: -16200 gives
    // "<-043000>+04:30:00".
    const char sign = a_nUtcOffset < 0 ? '-' : '+';
    const std::string zone =
        fmt::format("<{}{:02}{:02}{:02}>{}{}:{:02}:{:02}", sign, east / 3600, east / 60 % 60, east % 60,
                    a_nUtcOffset < 0 ? '+' : '-', east / 3600, east / 60 % 60, east % 60);
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
    // The source captures this, so the destructor must take it away again.
    eng::Clock::SetSource([this] { return m_dNow.load(std::memory_order_relaxed); });
}

ReplayClock::~ReplayClock() {
    eng::Clock::SetSource(nullptr);
}

void ReplayClock::Advance(double a_dSeconds) {
    // The load and the store are two separate steps, so only one thread may advance the clock.
    m_dNow.store(m_dNow.load(std::memory_order_relaxed) + a_dSeconds, std::memory_order_relaxed);
}

int ReplayClock::LocalUtcOffset(std::time_t a_nTime) {
    std::tm local{};
    if (!localtime_r(&a_nTime, &local)) return 0;
    return int(local.tm_gmtoff);
}

} // namespace kestrova
