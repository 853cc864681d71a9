/*
 * Turns the results of finished games into text. FormatBotGameLine writes one game, while
 * FormatBotSummary gathers scores and coins into separate lists, reduces each with ComputeBotStats
 * and joins the lines. The functions keep no state and print nothing themselves.
 */
#include "app/bot/BotReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kestrova {

STBotStats ComputeBotStats(std::vector<double> a_oValues) {
    STBotStats stats;
    // No values give zeros, which also avoids dividing by zero below.
    if (a_oValues.empty()) return stats;
    // The list was passed by value, so sorting leaves the caller's order alone.
    std::sort(a_oValues.begin(), a_oValues.end());
    const std::size_t n = a_oValues.size();
    stats.m_dMean = std::accumulate(a_oValues.begin(), a_oValues.end(), 0.0) / double(n);
    // An even count takes the mean of the middle two: 10, 20, 30, 40 gives 25.
    stats.m_dMedian = n % 2 ? a_oValues[n / 2] : (a_oValues[n / 2 - 1] + a_oValues[n / 2]) / 2;
    const std::size_t rank = std::size_t(std::ceil(0.9 * double(n)));
    // The rank counts from 1, hence the minus 1: four values give ceil(3.6) = 4, so index 3, the
    // largest.
    stats.m_dPercentile90 = a_oValues[std::max<std::size_t>(rank, 1) - 1];
    return stats;
}

std::string FormatBotGameLine(int a_nNumber, const STBotGameResult& a_rResult) {
    return fmt::format("game {}: score {}, best block {}, continues {}, coins earned {}, coins spent {}, "
                       "play time {:.1f} s, shots {}\n",
                       a_nNumber, a_rResult.m_nScore, a_rResult.m_nBestBlock, a_rResult.m_nContinues,
                       a_rResult.m_nCoinsEarned, a_rResult.m_nCoinsSpent, a_rResult.m_dPlayTime,
                       a_rResult.m_nShots);
}

std::string FormatBotSummary(const std::vector<STBotGameResult>& a_rResults, const std::string& a_oStrategy,
                             unsigned a_nSeed) {
    std::vector<double> scores, earned, spent;
    for (const STBotGameResult& r : a_rResults) {
        scores.push_back(r.m_nScore);
        earned.push_back(r.m_nCoinsEarned);
        spent.push_back(r.m_nCoinsSpent);
    }
    // The percentile is one of the whole-number inputs, so it needs no decimals; mean and median
    // can be fractions.
    auto line = [](const char* a_pName, const STBotStats& a_rStats) {
        return fmt::format("{}: mean {:.1f}, median {:.1f}, 90th percentile {:.0f}\n", a_pName,
                           a_rStats.m_dMean, a_rStats.m_dMedian, a_rStats.m_dPercentile90);
    };
    return fmt::format("summary: {} games, strategy {}, seed {}\n", a_rResults.size(), a_oStrategy, a_nSeed) +
           line("score", ComputeBotStats(scores)) + line("coins earned per game", ComputeBotStats(earned)) +
           line("coins spent per game", ComputeBotStats(spent));
}

} // namespace kestrova
