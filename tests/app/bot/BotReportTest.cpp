/*
 * Checks the figures of a bot run: the statistics over a list of numbers, and the text lines that
 * report one game and the summary of several.
 */
#include "app/bot/BotReport.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(BotReportTest, StatsTakeTheMiddleAndTheNearestRank) {
    // Sorted, the values are 1, 3, 5. The 90th percentile is the value at rank 0.9 * 3 = 2.7,
    // rounded up to the third, so it is 5 and not an interpolated number.
    const STBotStats odd = ComputeBotStats({5, 1, 3});
    EXPECT_DOUBLE_EQ(odd.m_dMean, 3);
    EXPECT_DOUBLE_EQ(odd.m_dMedian, 3);
    EXPECT_DOUBLE_EQ(odd.m_dPercentile90, 5);
    // Filled from 1000 down to 100, so the result is right only if the values are put in order
    // first. With an even count the median is the mean of the middle two, (500 + 600) / 2.
    std::vector<double> ten;
    for (int i = 10; i >= 1; --i)
        ten.push_back(i * 100);
    const STBotStats even = ComputeBotStats(ten);
    EXPECT_DOUBLE_EQ(even.m_dMedian, 550);
    EXPECT_DOUBLE_EQ(even.m_dPercentile90, 900); // the 9th of 10
    // No games must give 0, not the NaN of dividing zero by zero.
    const STBotStats none = ComputeBotStats({});
    EXPECT_DOUBLE_EQ(none.m_dMean, 0);
}

TEST(BotReportTest, LinesNameEveryFigure) {
    STBotGameResult game;
    game.m_nScore = 1234;
    game.m_nBestBlock = 256;
    game.m_nContinues = 2;
    game.m_nCoinsEarned = 6;
    game.m_nCoinsSpent = 300;
    game.m_dPlayTime = 95.26;
    game.m_nShots = 88;
    EXPECT_EQ(FormatBotGameLine(3, game), "game 3: score 1234, best block 256, continues 2, coins earned 6, "
                                          "coins spent 300, play time 95.3 s, shots 88\n");
    // Two equal games make mean, median and percentile agree, so the lines differ only in format:
    // one decimal for the first two, none for the percentile.
    EXPECT_EQ(FormatBotSummary({game, game}, "greedy", 7),
              "summary: 2 games, strategy greedy, seed 7\n"
              "score: mean 1234.0, median 1234.0, 90th percentile 1234\n"
              "coins earned per game: mean 6.0, median 6.0, 90th percentile 6\n"
              "coins spent per game: mean 300.0, median 300.0, 90th percentile 300\n");
}

} // namespace
} // namespace kestrova
