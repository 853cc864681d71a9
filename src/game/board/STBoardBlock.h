#pragma once
// A block of the board model: a number block, the coin block, a floor cell or the shot.
#include "data/records/EBlockKinds.h"
#include "data/records/EBlockType.h"
#include "game/board/BoardGeometry.h"

struct STBoardBlock {
    EBlockType m_eValue = EBlockType::NONE;
    EBlockKinds m_eKind = EBlockKinds::NONE;
    // The position in board units (a resting block stands on its cell's centre).
    STBoardVec m_stPos;
    bool m_bIsMerging = false;
    bool m_bIsDropping = false;
    // Taken by an item or a continue and waiting to leave the board.
    bool m_bIsRemoving = false;
    // Part of the board: a landed shot or a restored block (a new shot and a new coin
    // block are not).
    bool m_bIsBoardBlock = false;
    bool m_bIsAlive = false;

    STBoardBox Box() const { return Board::BlockBox(m_stPos); }
    STBoardBox OffsetBox() const { return Board::OffsetBlockBox(m_stPos); }
    bool IsIdle() const { return !m_bIsMerging && !m_bIsDropping; }
};
