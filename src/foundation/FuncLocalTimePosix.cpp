#include "foundation/FuncLocalTime.h"

#include <fmt/format.h>

#include <cstdlib>

std::chrono::seconds Func::UtcOffsetAt(std::time_t a_nInstant) {
    std::tm stLocal{};
    if (!localtime_r(&a_nInstant, &stLocal)) return std::chrono::seconds(0);
    return std::chrono::seconds(stLocal.tm_gmtoff);
}

void Func::SetFixedTimeZone(int a_nSecondsEast) {
    // POSIX zones count west of UTC: "<+0130>-01:30:00" is 1 h 30 east.
    const int nEast = a_nSecondsEast < 0 ? -a_nSecondsEast : a_nSecondsEast;
    const char cSign = a_nSecondsEast < 0 ? '-' : '+';
    const std::string oZone =
        fmt::format("<{}{:02}{:02}{:02}>{}{}:{:02}:{:02}", cSign, nEast / 3600, nEast / 60 % 60, nEast % 60,
                    a_nSecondsEast < 0 ? '+' : '-', nEast / 3600, nEast / 60 % 60, nEast % 60);
    ::setenv("TZ", oZone.c_str(), 1);
    ::tzset();
}
