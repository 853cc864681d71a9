/*
 * Reads time from one replaceable function, or the system clock when it is empty; NowSeconds goes
 * through Now, so both follow a replacement.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>

namespace eng {
namespace {
std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}
} // namespace

double Clock::Now() {
    if (auto& source = Source()) return source();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::time_t Clock::NowSeconds() {
    // floor keeps times before zero in order: -0.5 gives -1, not 0.
    return static_cast<std::time_t>(std::floor(Now()));
}

void Clock::SetSource(std::function<double()> source) {
    Source() = std::move(source);
}

} // namespace eng
