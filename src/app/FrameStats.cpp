/*
 * Turns per-frame clock readings into a fixed-size histogram of intervals, from which the
 * percentiles, the late count and the summary line are computed. Memory use does not grow with the
 * length of the run, at the price of a resolution of one bin.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

namespace kestrova {

void FrameStats::OnFrame(double a_dWallSeconds, double a_dCpuSeconds) {
    // The first frame has no interval before it; it just sets the origins, so N frames give N - 1
    // intervals.
    if (m_iFrames++ == 0) {
        m_dFirstWall = m_dLastWall = a_dWallSeconds;
        m_dFirstCpu = a_dCpuSeconds;
        return;
    }
    const double interval = std::max(0.0, a_dWallSeconds - m_dLastWall);
    m_dLastWall = a_dWallSeconds;
    m_dLongest = std::max(m_dLongest, interval);
    // The cap sends long intervals to the extra last bin: 0.25 s gives 2500, which becomes 1000.
    ++m_oBins[std::min(kBins, static_cast<std::size_t>(interval / kBin))];
}

double FrameStats::IntervalPercentile(double a_dShare) const {
    const std::int64_t count = m_iFrames - 1;
    if (count <= 0) return 0;
    // The rank is rounded up: with 5 intervals a share of 0.5 gives 2.5, so the third shortest is
    // sought.
    const auto rank = static_cast<std::int64_t>(std::ceil(std::clamp(a_dShare, 0.0, 1.0) * count));
    std::int64_t seen = 0;
    for (std::size_t i = 0; i < kBins; ++i) {
        seen += m_oBins[i];
        // A bin answers with its upper edge, limited to the longest interval really seen. The rank
        // is at least 1, or a share of 0 would stop at an empty first bin.
        if (seen >= std::max<std::int64_t>(rank, 1)) return std::min(m_dLongest, (i + 1) * kBin);
    }
    return m_dLongest;
}

std::int64_t FrameStats::IntervalsOver(double a_dSeconds) const {
    // Whole bins above the limit; the bin holding it is not split (0.1 ms). Intervals past
    // the histogram are over any limit.
    std::int64_t over = 0;
    // For a limit of 25.05 ms the quotient is 250.5, so counting starts at bin 251, which begins
    // at 25.1 ms.
    const auto first = std::min(kBins, static_cast<std::size_t>(std::max(0.0, a_dSeconds / kBin)) + 1);
    for (std::size_t i = first; i <= kBins; ++i)
        over += m_oBins[i];
    return over;
}

std::string FrameStats::Summary(double a_dWallSeconds, double a_dCpuSeconds, int a_iTargetRate) const {
    if (m_iFrames == 0) return "frames: none";
    const double wall = std::max(1e-9, a_dWallSeconds - m_dFirstWall);
    const double late = 1.5 / std::max(1, a_iTargetRate);
    return fmt::format("frames: {} in {:.2f} s ({:.1f} a second); intervals median {:.1f} ms, 99th "
                       "percentile {:.1f} ms, longest {:.1f} ms, {} over {:.1f} ms; processor {:.0f}% "
                       "of a core",
                       m_iFrames, wall, m_iFrames / wall, IntervalPercentile(0.5) * 1e3,
                       IntervalPercentile(0.99) * 1e3, m_dLongest * 1e3, IntervalsOver(late), late * 1e3,
                       (a_dCpuSeconds - m_dFirstCpu) / wall * 100);
}

double ProcessCpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace kestrova
