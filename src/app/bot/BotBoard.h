#pragma once
// What the built-in player sees of a running game, as a player sees the screen: the
// resting blocks by cell, the falling shot's column, value and height, and whether the
// board is still moving.
#include <array>

class CBoardModel;

namespace kestrova {

inline constexpr int kBotCols = 5;
inline constexpr int kBotRows = 6; // a number block in the top row overflows the board
inline constexpr int kBotCoin = 1; // the cell value of the coin block (BOARD)

struct STBotBoard {
    // m_oCells[col][row], row 0 at the base: 0 empty, kBotCoin the coin block, else the value.
    std::array<std::array<int, kBotRows>, kBotCols> m_oCells{};
    int m_nShotCol = -1; // -1: no shot
    int m_nShotValue = 0;
    float m_fShotRow = 0;     // the shot's height in rows (fractional; row 0 at the base)
    bool m_bIsMoving = false; // a block falls or merges

    // Number blocks standing in the column (the coin block not counted; it never blocks).
    int Height(int a_nCol) const;
    // The highest column (the leftmost of equals).
    int Tallest() const;
    // True when the shot can be aimed at the column: no number block stands in the way
    // of its sideways path at its present height.
    bool IsReachable(int a_nCol) const;
};

// Reads the game's board; a board without a shot has m_nShotCol -1.
STBotBoard ReadBotBoard(const CBoardModel& a_rBoard);

} // namespace kestrova
