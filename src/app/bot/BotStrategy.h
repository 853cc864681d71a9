#pragma once
// The built-in player's choice of column for the falling shot.
//
// Greedy looks one shot ahead: it plays each reachable column on a copy of the board
// (landing, merges, blocks falling into gaps, chained merges) and takes the column that
// does not overflow, then scores most, then keeps the value order (the shot lands on a
// block at least as high, or on the floor), then is the lowest, then is the nearest.
// Random takes a reachable column uniformly from the player's own generator.
#include "app/bot/BotBoard.h"

#include <cstdint>
#include <random>
#include <string>

namespace kestrova {

enum class EBotStrategy { NONE = -1, RANDOM, GREEDY, MAX_VALUE };

EBotStrategy BotStrategyFromName(const std::string& a_oName); // NONE for an unknown name
const char* BotStrategyName(EBotStrategy a_eStrategy);

// The outcome of one shot on a copy of the board.
struct STBotShotOutcome {
    long long m_nScore = 0; // the score the merges add
    int m_nMerges = 0;
    bool m_bIsOverflow = false;  // a number block ends in the top row
    bool m_bIsKeepOrder = false; // the shot lands on the floor or on a value at least its own
    int m_nLandingRow = 0;
};
// Plays a_nValue into the column; a_oMultiply are the score factors for one, two and
// three neighbours merging at once.
STBotShotOutcome SimulateBotShot(const STBotBoard& a_rBoard, int a_nCol, int a_nValue,
                                 const std::array<int, 3>& a_oMultiply);

// The column to aim at; the shot's own column when nothing else is reachable.
int ChooseBotColumn(EBotStrategy a_eStrategy, const STBotBoard& a_rBoard,
                    const std::array<int, 3>& a_oMultiply, std::mt19937& a_rRandom);

} // namespace kestrova
