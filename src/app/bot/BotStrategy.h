#pragma once
// The built-in player's choice of column for the falling shot.
//
// Greedy looks one shot ahead: it drops the shot into each reachable column on a copy of
// the game's board model, steps the copy until it rests (landing, merges, falls, chains:
// the game's own rules) and takes the column that does not overflow, then scores most,
// then keeps the value order (the shot lands on a block at least as high, or on the
// floor), then is the lowest, then is the nearest.
// Random takes a reachable column uniformly from the player's own generator.
#include "app/bot/BotBoard.h"

#include <array>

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
// Drops the waiting shot into the column on a copy of the board (at rest, in play) and
// steps the copy until it rests again or overflows.
STBotShotOutcome SimulateBotShot(const CBoardModel& a_rModel, int a_nCol);

// The column to aim at (a_rBoard is what the player sees of a_rModel); the shot's own
// column when nothing else is reachable.
int ChooseBotColumn(EBotStrategy a_eStrategy, const STBotBoard& a_rBoard, const CBoardModel& a_rModel,
                    std::mt19937& a_rRandom);

} // namespace kestrova
