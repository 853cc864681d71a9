#pragma once
// What the board model reports after a step or a command, in the order it happened; the
// game scene plays each one (sounds, texts, particles, popups) and keeps its block views.
#include "data/records/EBlockType.h"
#include "game/board/BoardGeometry.h"

#include <array>
#include <cstdint>

enum class EBoardEvent {
    // The shot came to rest on its column (m_nBlock, at m_stPos).
    LANDED,
    // A new shot of value m_eValue (m_nBlock, at m_stPos); m_bIsFlag: it grows in.
    SHOT_CREATED,
    // The next value was drawn (m_eValue).
    NEXT_DRAWN,
    // m_nBlock and its m_nNumNear equal neighbours (m_oNear) begin to merge; m_bIsFlag:
    // the block slides down onto its only neighbour (else the neighbours slide to it).
    MERGE_STARTED,
    // A merge completed: m_nBlock (at m_stPos) now holds m_eValue; m_nMerged is the merged
    // value before the cap (the score it adds), m_nScore the score after it, m_nCombo the
    // chain's count; m_bIsFlag: the value is worth a celebration.
    MERGED,
    // The coin block came (m_nBlock, at m_stPos).
    COIN_CREATED,
    // The shot passed through the coin block (m_nBlock, at m_stPos).
    COIN_COLLECTED,
    // The block left the board (merged into another, collected or removed).
    BLOCK_REMOVED,
    // A falling block landed (m_nBlock, at m_stPos); it merges next if it can.
    FELL,
    // The board stands higher than its rows: the game paused for the continue offer.
    OVERFLOW,
    // The board came to rest after a shot: the running game should be saved.
    REST,
};

struct STBoardEventInfo {
    EBoardEvent m_eType = EBoardEvent::REST;
    int m_nBlock = -1;
    STBoardVec m_stPos;
    EBlockType m_eValue = EBlockType::NONE;
    std::int64_t m_nMerged = 0;
    int m_nScore = 0;
    int m_nCombo = 0;
    bool m_bIsFlag = false;
    std::array<int, 3> m_oNear = {-1, -1, -1};
    int m_nNumNear = 0;
};
