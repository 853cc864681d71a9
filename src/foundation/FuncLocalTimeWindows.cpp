#include "foundation/FuncLocalTime.h"

#include <fmt/format.h>

#include <cstdlib>

// The C runtime has no tm_gmtoff: the offset is the local fields read back as UTC.
std::chrono::seconds Func::UtcOffsetAt(std::time_t a_nInstant) {
    std::tm stLocal{};
    if (localtime_s(&stLocal, &a_nInstant) != 0) return std::chrono::seconds(0);
    const std::time_t nLocalAsUtc = _mkgmtime(&stLocal);
    if (nLocalAsUtc == static_cast<std::time_t>(-1)) return std::chrono::seconds(0);
    return std::chrono::seconds(nLocalAsUtc - a_nInstant);
}

void Func::SetFixedTimeZone(int a_nSecondsEast) {
    // The runtime's TZ is "NAME[+|-]hh[:mm[:ss]]", counting west of UTC, without daylight saving.
    const int nWest = -a_nSecondsEast;
    const int nAbs = nWest < 0 ? -nWest : nWest;
    const std::string oZone =
        fmt::format("UTC{}{}:{:02}:{:02}", nWest < 0 ? '-' : '+', nAbs / 3600, nAbs / 60 % 60, nAbs % 60);
    _putenv_s("TZ", oZone.c_str());
    _tzset();
}
