#pragma once
// What the built-in player prints: one line per game and a summary of the run. Every
// figure comes from the game's own frames, so the same run prints the same text.
#include <string>
#include <vector>

namespace kestrova {

struct STBotGameResult {
    int m_nScore = 0;
    int m_nBestBlock = 0; // -1 when no block was made
    int m_nContinues = 0;
    int m_nCoinsEarned = 0;
    int m_nCoinsSpent = 0;
    double m_dPlayTime = 0; // game seconds the board ran (popups stop it)
    int m_nShots = 0;
};

struct STBotStats {
    double m_dMean = 0;
    double m_dMedian = 0;
    double m_dPercentile90 = 0; // nearest rank
};
STBotStats ComputeBotStats(std::vector<double> a_oValues);

// "game N: score S, best block B, continues C, coins earned E, coins spent P, play time T s, shots K"
std::string FormatBotGameLine(int a_nNumber, const STBotGameResult& a_rResult);
// The summary lines: the run, then score and coins per game (mean, median, 90th percentile).
std::string FormatBotSummary(const std::vector<STBotGameResult>& a_rResults, const std::string& a_oStrategy,
                             unsigned a_nSeed);

} // namespace kestrova
