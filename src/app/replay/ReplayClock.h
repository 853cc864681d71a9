#pragma once
// Wall time for recorded and replayed runs. The game's dates, log times and real-time
// budgets read eng::Clock; while a ReplayClock lives, that clock starts at the recorded
// time and moves only with the frames' steps, so a replay reads the same times at the same
// frames. Local time is a fixed offset from UTC (the recorded one) for the whole process,
// so that a replay on a machine in another zone reads the same local dates.
#include <atomic>
#include <cstdint>
#include <ctime>

namespace kestrova {

class ReplayClock {
public:
    // Replaces eng::Clock's source and the process's time zone. Before any thread starts.
    ReplayClock(std::int64_t a_nStartTime, int a_nUtcOffset);
    // Gives eng::Clock the system clock back (the time zone stays fixed).
    ~ReplayClock();
    ReplayClock(const ReplayClock&) = delete;
    ReplayClock& operator=(const ReplayClock&) = delete;

    // Moves the clock on by a frame's step.
    void Advance(double a_dSeconds);

    // The local zone's offset from UTC at that time, in seconds east.
    static int LocalUtcOffset(std::time_t a_nTime);

private:
    std::atomic<double> m_dNow; // read from any thread, advanced on the main one
};

} // namespace kestrova
