// What a drop would do: the board played out on a copy of itself.
#include "game/board/CBoardModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStep = 1.0f / 60.0f;
// The copy gives up after this long (a board rests within a few seconds).
constexpr int kMaxSteps = 60 * 60;

} // namespace

CBoardModel::STDropOutcome CBoardModel::PredictDrop(int a_nCol) const {
    STDropOutcome out;
    const STBoardBlock* shot = Block(m_nShot);
    if (!shot) return out;
    // One copy for every prediction, so its lists keep their room.
    static thread_local CBoardModel copy;
    copy = *this;
    // The copy draws none of the game's random numbers and launches its next shot far above
    // the board, out of the way.
    copy.SetRandom([](int a_nMin, int) { return a_nMin; });
    copy.SetLaunchPos([](float a_fPosX) { return STBoardVec{a_fPosX, 1e5f, 0}; });
    copy.m_oEvents.clear();
    // The shot starts over the column just clear of its top (the air above changes nothing
    // but the time the fall takes: the landing cell and the coin block's collection come
    // from the first block met).
    const float x = Board::ColumnX(a_nCol);
    const float top = copy.ColumnHeight(a_nCol) + KDefine::GS_PITCH_BLOCK + 1;
    copy.PlaceShot(shot->m_eValue, {x, std::min(shot->m_stPos.y, top), shot->m_stPos.z});
    if (!copy.Aim(x) || !copy.Release()) return out;
    bool isLanded = false;
    for (int step = 0; step < kMaxSteps; ++step) {
        const bool isRest = isLanded && copy.State() == EGameState::PLAY && !copy.IsBusy();
        copy.Step(kStep);
        copy.StepMerges(kStep);
        for (const STBoardEventInfo& event : copy.m_oEvents) {
            if (event.m_eType == EBoardEvent::MERGED) ++out.m_nMerges;
            if (event.m_eType == EBoardEvent::OVERFLOW) out.m_bIsOverflow = true;
            if (event.m_eType != EBoardEvent::LANDED) continue;
            isLanded = true;
            out.m_nLandingRow =
                static_cast<int>(std::lround((event.m_stPos.y - Board::RowY(0)) / KDefine::GS_PITCH_BLOCK));
            const STBoardBlock* below =
                copy.Block(copy.FindBlockAt({x, event.m_stPos.y - KDefine::GS_PITCH_BLOCK, 0}));
            out.m_eBelow = below && below->m_eValue != EBlockType::BOARD ? below->m_eValue : EBlockType::NONE;
        }
        copy.m_oEvents.clear();
        // A board come to rest is tested for the overflow in the step after.
        if (isRest || out.m_bIsOverflow) break;
    }
    out.m_nScore = static_cast<std::int64_t>(copy.Score()) - Score();
    return out;
}
