// Merges and falls.
//
// A merge runs in two steps: Merge marks the block and its equal neighbours and begins
// the slide (a wait, then a 0.15 s move); the slide's end applies the merge, which lets
// blocks over gaps fall and looks for the next merge. The slide's clock is kept as an
// engine sequence keeps it (the elapsed time in double, each part's start and the end in
// float, parts due within 1e-5 s), so a merge ends in the frame it always has.
#include "game/board/BoardValues.h"
#include "game/board/CBoardModel.h"

#include <algorithm>
#include <climits>

namespace {

constexpr double kTimeTolerance = 1e-5;
constexpr STBoardVec kDropVelocity{0, KDefine::GS_VELOCITY_Y_DROP_BLOCK, 0};

// The slide's easing: quadratic out.
float EaseOut(float a_fTime) {
    return 1 - (1 - a_fTime) * (1 - a_fTime);
}

float Lerp(float a_fFrom, float a_fTo, float a_fTime) {
    return a_fFrom + (a_fTo - a_fFrom) * a_fTime;
}

} // namespace

void CBoardModel::Merge(int a_nBlock, float a_fDelay) {
    if (a_nBlock < 0) return;
    STBoardBlock& block = At(a_nBlock);
    const float pitch = KDefine::GS_PITCH_BLOCK;
    const STBoardVec pos = block.m_stPos;
    const std::array<STBoardVec, 3> points = {STBoardVec{pos.x - pitch, pos.y, pos.z},
                                              STBoardVec{pos.x + pitch, pos.y, pos.z},
                                              STBoardVec{pos.x, pos.y - pitch, pos.z}};
    STMerge merge;
    for (const STBoardVec& point : points) {
        const int near = FindBlockOfValueAt(point, block.m_eValue);
        if (near < 0 || near == a_nBlock || !At(near).IsIdle()) continue;
        merge.m_oNear[std::size_t(merge.m_nNumNear++)] = near;
    }

    if (merge.m_nNumNear == 0) {
        if (IsEnableDrop(a_nBlock)) StartDrop(a_nBlock);
        const bool isBusy = IsBusy();
        m_eState = isBusy ? EGameState::MERGE : EGameState::PLAY;
        At(a_nBlock).m_stPos = Board::SnapToColumn(At(a_nBlock).m_stPos);
        m_stShotVelocity =
            isBusy ? STBoardVec{}
                   : STBoardVec{0, KDefine::GS_DEF_VELOCITY_Y_SHOOT_BLOCK, 0} + m_stShotExtraVelocity;
        if (!isBusy) {
            Emit(EBoardEvent::REST);
        }
        return;
    }

    merge.m_nBlock = a_nBlock;
    merge.m_stBlockPos = pos;
    const STBoardBox firstBox = At(merge.m_oNear[0]).Box();
    for (int i = 0; i < merge.m_nNumNear; ++i) {
        STBoardBlock& near = At(merge.m_oNear[std::size_t(i)]);
        near.m_bIsMerging = true;
        merge.m_oNearPos[std::size_t(i)] = near.m_stPos;
    }
    At(a_nBlock).m_bIsMerging = true;
    m_eState = EGameState::MERGE;

    // The block moves down onto its only neighbour when that one is below it; otherwise
    // the neighbours come to the block.
    merge.m_fSlideStart = std::max(0.0f, a_fDelay);
    merge.m_fEnd = merge.m_fSlideStart + 0.0f + KDefine::GS_DURATION_MERGE_ANIMATION;
    const bool isSlideDown = merge.m_nNumNear == 1 && firstBox.Contains(points[2]);
    if (isSlideDown) {
        merge.m_oMoves[0] = {a_nBlock, {}, At(merge.m_oNear[0]).m_stPos};
        merge.m_nNumMoves = 1;
    } else {
        for (int i = 0; i < merge.m_nNumNear; ++i)
            merge.m_oMoves[std::size_t(i)] = {merge.m_oNear[std::size_t(i)], {}, merge.m_stBlockPos};
        merge.m_nNumMoves = merge.m_nNumNear;
    }
    STBoardEventInfo& event = Emit(EBoardEvent::MERGE_STARTED, a_nBlock);
    event.m_oNear = merge.m_oNear;
    event.m_nNumNear = merge.m_nNumNear;
    event.m_bIsFlag = isSlideDown;
    m_oMerges.push_back(merge);
}

void CBoardModel::StepMerges(float a_fDeltaTime) {
    // Merges begun since the last pass (in this frame's step or by a merge completed in
    // this pass) wait for the next frame.
    if (m_oMerges.empty()) return;
    // At most one merge a block: the board's blocks bound the count.
    std::array<int, 64> order;
    std::size_t count = 0;
    for (const STMerge& merge : m_oMerges) {
        if (!merge.m_bIsNew && count < order.size()) order[count++] = merge.m_nBlock;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int block = order[i];
        auto it = std::find_if(m_oMerges.begin(), m_oMerges.end(), [block](const STMerge& a_rMerge) {
            return a_rMerge.m_nBlock == block && !a_rMerge.m_bIsNew;
        });
        if (it == m_oMerges.end()) continue;
        if (!AdvanceMerge(*it, a_fDeltaTime)) continue;
        const STMerge done = *it;
        m_oMerges.erase(
            std::remove_if(m_oMerges.begin(), m_oMerges.end(),
                           [block](const STMerge& a_rMerge) { return a_rMerge.m_nBlock == block; }),
            m_oMerges.end());
        CompleteMerge(done);
    }
    for (STMerge& merge : m_oMerges)
        merge.m_bIsNew = false;
}

void CBoardModel::EndSlides() {
    for (const STMerge& merge : m_oMerges) {
        for (int i = 0; i < merge.m_nNumMoves; ++i) {
            const STMergeMove& move = merge.m_oMoves[std::size_t(i)];
            if (Block(move.m_nBlock)) At(move.m_nBlock).m_stPos = move.m_stTo;
        }
    }
    m_oMerges.clear();
}

bool CBoardModel::AdvanceMerge(STMerge& a_rMerge, float a_fDeltaTime) {
    a_rMerge.m_dElapsed += a_fDeltaTime;
    const double local = std::max(0.0, a_rMerge.m_dElapsed);
    if (!a_rMerge.m_bIsSlideDone && local + kTimeTolerance >= a_rMerge.m_fSlideStart) {
        const double slide = local - a_rMerge.m_fSlideStart;
        const float duration = KDefine::GS_DURATION_MERGE_ANIMATION;
        const bool isEnd = slide + kTimeTolerance >= duration;
        const float ease = EaseOut(isEnd ? 1.0f : static_cast<float>(slide / duration));
        for (int i = 0; i < a_rMerge.m_nNumMoves; ++i) {
            STMergeMove& move = a_rMerge.m_oMoves[std::size_t(i)];
            STBoardVec& pos = At(move.m_nBlock).m_stPos;
            if (!a_rMerge.m_bIsSlideStarted) move.m_stFrom = pos;
            pos = ease == 1 ? move.m_stTo
                            : STBoardVec{Lerp(move.m_stFrom.x, move.m_stTo.x, ease),
                                         Lerp(move.m_stFrom.y, move.m_stTo.y, ease),
                                         Lerp(move.m_stFrom.z, move.m_stTo.z, ease)};
        }
        a_rMerge.m_bIsSlideStarted = true;
        a_rMerge.m_bIsSlideDone = isEnd;
    }
    return local + kTimeTolerance >= a_rMerge.m_fEnd;
}

void CBoardModel::CompleteMerge(const STMerge& a_rMerge) {
    const int id = a_rMerge.m_nBlock;
    if (!Block(id)) return;
    const int numNear = std::clamp(a_rMerge.m_nNumNear, 1, 3);
    const std::int64_t factor = m_oMergeFactor ? m_oMergeFactor(numNear) : std::int64_t{1} << numNear;
    const std::int64_t merged = static_cast<std::int64_t>(At(id).m_eValue) * factor;
    const auto value = static_cast<EBlockType>(
        std::min<std::int64_t>(merged, static_cast<std::int64_t>(EBlockType::BLOCK_TYPE_Z)));

    m_nCombo += 1;
    m_fLeftComboTime = KDefine::GS_MAX_TIME_COMBO;
    // The score takes the merged value before the cap, saturating.
    m_nScore =
        static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(m_nScore) + merged, INT_MAX));
    const EBlockType prevBest = m_eBestValue;
    if (value >= KDefine::GS_MIN_BLOCK_TYPE_ADD_F) AddValue(EBlockType::BLOCK_TYPE_F);
    if (value >= KDefine::GS_MIN_BLOCK_TYPE_ADD_G) AddValue(EBlockType::BLOCK_TYPE_G);
    STBoardEventInfo& event = Emit(EBoardEvent::MERGED, id, At(id).m_stPos);
    event.m_eValue = value;
    event.m_nMerged = merged;
    event.m_nScore = m_nScore;
    event.m_nCombo = m_nCombo;
    event.m_bIsFlag = value >= KDefine::GS_MIN_BLOCK_TYPE_CELEBRATION && value > prevBest &&
                      Board::IsNearlyEqual(m_fLeftCelebrationTime, 0.0f);
    event.m_oNear = a_rMerge.m_oNear;
    event.m_nNumNear = a_rMerge.m_nNumNear;
    m_eBestValue = std::max(m_eBestValue, value);

    STBoardBlock& block = At(id);
    block.m_eValue = value;
    block.m_bIsMerging = block.m_bIsDropping = block.m_bIsRemoving = false;
    for (int i = 0; i < a_rMerge.m_nNumNear; ++i)
        Despawn(a_rMerge.m_oNear[std::size_t(i)]);
    if (IsEnableDrop(id))
        StartDrop(id);
    else
        Merge(id, KDefine::GS_DELAY_COMBO_MERGE_ANIMATION);
    for (int falling : FindDropableBlocks())
        StartDrop(falling);
}

void CBoardModel::UpdateDrops(float a_fDeltaTime) {
    if (m_oDropList.empty()) return;
    SortByHeight(m_oDropList);
    for (int i = static_cast<int>(m_oDropList.size()) - 1; i >= 0; --i) {
        const int id = m_oDropList[std::size_t(i)];
        const STBoardVec pos = At(id).m_stPos;
        const int below = FindBlockAt({pos.x, pos.y - KDefine::GS_PITCH_BLOCK, pos.z});
        // A block falling onto another falling block keeps its distance.
        const bool isWait = below >= 0 && below != id && At(below).m_bIsDropping &&
                            pos.y - At(below).m_stPos.y < KDefine::GS_PITCH_BLOCK;
        if (!isWait) At(id).m_stPos = pos - kDropVelocity * a_fDeltaTime;

        int hit = -1;
        if (TryMove(id, &hit) || At(hit).m_bIsDropping) continue;
        const STBoardVec hitPos = At(hit).m_stPos;
        At(id).m_stPos = Board::SnapToColumn({At(id).m_stPos.x, hitPos.y + KDefine::GS_PITCH_BLOCK, 0});
        // On a merging block it waits there, falling on once the merge is over.
        if (!At(hit).m_bIsMerging) {
            At(id).m_bIsDropping = false;
            m_oDropList.erase(m_oDropList.begin() + i);
            Emit(EBoardEvent::FELL, id, At(id).m_stPos);
            Merge(id, KDefine::GS_DELAY_MERGE_ANIMATION);
        }
        break;
    }
}
