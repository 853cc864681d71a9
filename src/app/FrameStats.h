#pragma once
// What a run's frames cost, printed at its end with --frame-stats: how many frames, at
// what rate, how evenly they came (the intervals between frame starts), and the share of
// a core the process used over them. Measured from the first frame, so the start-up does
// not count.
#include <array>
#include <cstdint>
#include <string>

namespace kestrova {

class FrameStats {
public:
    // At the start of every frame: the wall clock and the process's processor time, in
    // seconds from any origin.
    void OnFrame(double a_dWallSeconds, double a_dCpuSeconds);
    // The summary line, up to the end of the last frame; a_iTargetRate (frames a second)
    // sets what counts as a late frame: one that took longer than one and a half periods.
    std::string Summary(double a_dWallSeconds, double a_dCpuSeconds, int a_iTargetRate) const;

    std::int64_t frames() const { return m_iFrames; }
    // The interval, in seconds, that the given share of intervals does not exceed (to the
    // 0.1 ms; intervals past 100 ms count as the longest one).
    double IntervalPercentile(double a_dShare) const;
    double longestInterval() const { return m_dLongest; }
    // How many intervals were longer than a_dSeconds (to the 0.1 ms; every interval past
    // 100 ms counts as over).
    std::int64_t IntervalsOver(double a_dSeconds) const;

private:
    static constexpr double kBin = 1e-4;
    static constexpr std::size_t kBins = 1000;
    std::array<std::int64_t, kBins + 1> m_oBins{}; // the last: 100 ms and over
    std::int64_t m_iFrames = 0;
    double m_dFirstWall = 0, m_dFirstCpu = 0, m_dLastWall = 0;
    double m_dLongest = 0;
};

// The process's processor time in seconds (every thread), and a steady wall clock.
double ProcessCpuSeconds();
double WallSeconds();

} // namespace kestrova
