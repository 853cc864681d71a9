#include "app/replay/ReplayClock.h"

#include "engine/time/Clock.h"
#include "foundation/FuncLocalTime.h"

namespace kestrova {

ReplayClock::ReplayClock(std::int64_t a_nStartTime, int a_nUtcOffset) : m_dNow(double(a_nStartTime)) {
    Func::SetFixedTimeZone(a_nUtcOffset);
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
    return int(Func::UtcOffsetAt(a_nTime).count());
}

} // namespace kestrova
