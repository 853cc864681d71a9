#include "app/bot/BotBoard.h"

#include "game/board/CBoardModel.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

// The result comes from the topmost number block, so gaps under it count: numbers in rows 0 and 2
// with row 1 empty give 3. The column must lie within the grid; it is not checked here.
int STBotBoard::Height(int a_nCol) const {
    int height = 0;
    for (int row = 0; row < kBotRows; ++row) {
        if (m_oCells[a_nCol][row] > kBotCoin) height = row + 1;
    }
    return height;
}

int STBotBoard::Tallest() const {
    int tallest = 0;
    for (int col = 1; col < kBotCols; ++col) {
        if (Height(col) > Height(tallest)) tallest = col;
    }
    return tallest;
}

bool STBotBoard::IsReachable(int a_nCol) const {
    if (m_nShotCol < 0 || a_nCol < 0 || a_nCol >= kBotCols) return false;
    if (a_nCol == m_nShotCol) return true; // no sideways path to sweep
    const int from = std::min(a_nCol, m_nShotCol), to = std::max(a_nCol, m_nShotCol);
    for (int col = from; col <= to; ++col) {
        // A block of the stack touches the shot's sweep when it is less than one block
        // (0.96 of a row: 112 of 117 units) below the shot; keep a margin for the frame
        // the shot sinks before the aim arrives.
        const int height = Height(col);
        // With height 3 the top block rests in row 2: a shot at row 3.0 passes (3.0 - 2 = 1.0),
        // one at 2.9 does not.
        if (height > 0 && m_fShotRow - float(height - 1) < 1.0f) return false;
    }
    return true;
}

STBotBoard ReadBotBoard(const CBoardModel& a_rBoard) {
    STBotBoard board;
    const float base = Board::RowY(0);
    auto rowOf = [base](float a_fY) { return (a_fY - base) / KDefine::GS_PITCH_BLOCK; };
    const int end = a_rBoard.BlockRangeEnd();
    for (int i = 0; i < end; ++i) {
        const STBoardBlock* block = a_rBoard.Block(a_rBoard.BoardList()[std::size_t(i)]);
        if (!block) continue;
        if (block->m_bIsDropping || block->m_bIsMerging) board.m_bIsMoving = true;
        const int col = Board::ColumnOf(block->m_stPos.x);
        const int row = int(std::lround(rowOf(block->m_stPos.y)));
        if (col < 0 || col >= kBotCols || row < 0 || row >= kBotRows) continue;
        board.m_oCells[std::size_t(col)][std::size_t(row)] =
            block->m_eKind == EBlockKinds::COIN ? kBotCoin : static_cast<int>(block->m_eValue);
    }
    if (!a_rBoard.DropList().empty()) board.m_bIsMoving = true;
    if (const STBoardBlock* shot = a_rBoard.Block(a_rBoard.ShotBlock())) {
        board.m_nShotCol = std::clamp(Board::ColumnOf(shot->m_stPos.x), 0, kBotCols - 1);
        board.m_nShotValue = static_cast<int>(shot->m_eValue);
        board.m_fShotRow = rowOf(shot->m_stPos.y);
    }
    return board;
}

} // namespace kestrova
