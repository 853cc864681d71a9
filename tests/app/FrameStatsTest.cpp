#include "app/FrameStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrova {
namespace {

// A first frame at wall time 100 s, then one after each interval (seconds); the
// processor time runs at half the wall time.
FrameStats Feed(const std::vector<double>& a_oIntervals) {
    FrameStats stats;
    double t = 0;
    stats.OnFrame(100, 7);
    for (double interval : a_oIntervals) {
        t += interval;
        stats.OnFrame(100 + t, 7 + t / 2);
    }
    return stats;
}

TEST(FrameStatsTest, IntervalsGiveTheRateThePercentilesAndTheLateFrames) {
    // 98 intervals of a 60th of a second, one of 40 ms, one of 150 ms: 1.82 s in all.
    std::vector<double> intervals(98, 1 / 60.0);
    intervals.push_back(0.040);
    intervals.push_back(0.150);
    const FrameStats stats = Feed(intervals);
    EXPECT_EQ(stats.frames(), 101);
    EXPECT_NEAR(stats.IntervalPercentile(0.5), 1 / 60.0, 1e-4);
    EXPECT_NEAR(stats.IntervalPercentile(0.99), 0.040, 2e-4);
    EXPECT_NEAR(stats.IntervalPercentile(1.0), 0.150, 1e-9); // past the histogram: the longest
    EXPECT_NEAR(stats.longestInterval(), 0.150, 1e-9);
    EXPECT_EQ(stats.IntervalsOver(0.025), 2);
    EXPECT_EQ(stats.IntervalsOver(0.045), 1);
    EXPECT_EQ(stats.IntervalsOver(0.100), 1);

    // Up to the end of the last frame, 0.18 s after its start: 2 s, half of it on the processor.
    const std::string line = stats.Summary(102, 8, 60);
    EXPECT_EQ(line.rfind("frames: 101 in 2.00 s (50.5 a second)", 0), 0u) << line;
    EXPECT_NE(line.find("median 16.7 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("longest 150.0 ms, 2 over 25.0 ms"), std::string::npos) << line;
    EXPECT_NE(line.find("processor 50% of a core"), std::string::npos) << line;
}

TEST(FrameStatsTest, TheTargetRateSetsWhatIsLate) {
    const FrameStats stats = Feed({0.020, 0.020, 0.020});
    EXPECT_NE(stats.Summary(100.08, 7.04, 60).find("0 over 25.0 ms"), std::string::npos);
    EXPECT_NE(stats.Summary(100.08, 7.04, 120).find("3 over 12.5 ms"), std::string::npos);
}

TEST(FrameStatsTest, NoFramesOrOneFrameSayWhatTheyCan) {
    EXPECT_EQ(FrameStats().Summary(1, 1, 60), "frames: none");
    const FrameStats one = Feed({});
    EXPECT_EQ(one.IntervalPercentile(0.5), 0);
    EXPECT_EQ(one.Summary(100.5, 7.25, 60).rfind("frames: 1 in 0.50 s (2.0 a second)", 0), 0u);
}

} // namespace
} // namespace kestrova
