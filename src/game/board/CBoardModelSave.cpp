// The board of a saved game: the cells a save gives the running game's blocks, and the
// checked restore of a saved one.
#include "game/board/BoardValues.h"
#include "game/board/CBoardModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNumCols = KDefine::GS_NUM_BLOCKS_ON_ROW;
constexpr int kNumRows = KDefine::GS_MAX_NUM_BLOCKS_ON_COL;

} // namespace

CBoardModel::STSavedBoard CBoardModel::SavedBoard(std::vector<STLostBlock>& a_rLost) const {
    std::array<std::array<bool, kNumRows>, kNumCols> taken{};
    struct STRecord {
        int m_nBlock;
        STBoardVec m_stPos;
    };
    // The blocks of a running merge where they stood before the slide, the merging block
    // among the falling ones (so that the merge replays on resume).
    std::vector<STRecord> resting, falling;
    for (const STMerge& merge : m_oMerges) {
        falling.push_back({merge.m_nBlock, merge.m_stBlockPos});
        for (int i = 0; i < merge.m_nNumNear; ++i)
            resting.push_back({merge.m_oNear[std::size_t(i)], merge.m_oNearPos[std::size_t(i)]});
    }
    auto isInMerge = [this](int a_nBlock) {
        for (const STMerge& merge : m_oMerges) {
            if (merge.m_nBlock == a_nBlock ||
                std::find(merge.m_oNear.begin(), merge.m_oNear.begin() + merge.m_nNumNear, a_nBlock) !=
                    merge.m_oNear.begin() + merge.m_nNumNear)
                return true;
        }
        return false;
    };
    const int end = BlockRangeEnd();
    for (int i = 0; i < end; ++i) {
        const int id = m_oBoardList[std::size_t(i)];
        const STBoardBlock& block = At(id);
        if (block.m_bIsRemoving || (id == m_nShot && !block.m_bIsBoardBlock) || isInMerge(id)) continue;
        (block.m_bIsDropping ? falling : resting).push_back({id, block.m_stPos});
    }

    STSavedBoard board;
    auto save = [&](const STRecord& a_rRecord, int a_nCol, int a_nRow, std::vector<STSavedBlock>& a_oList) {
        a_oList.push_back({a_rRecord.m_nBlock, a_nCol, a_nRow});
        taken[std::size_t(a_nCol)][std::size_t(a_nRow)] = true;
    };
    for (const STRecord& record : resting) {
        const int col = Board::ColumnOf(record.m_stPos.x);
        const std::optional<int> row = Board::NearestRow(record.m_stPos.y);
        if (row && !taken[std::size_t(col)][std::size_t(*row)])
            save(record, col, *row, board.m_oResting);
        else
            a_rLost.push_back({record.m_stPos, false});
    }
    // Falling blocks, lowest first, on the lowest free cell at or above the one nearest to
    // them.
    std::stable_sort(falling.begin(), falling.end(), [](const STRecord& a_rLhs, const STRecord& a_rRhs) {
        return a_rLhs.m_stPos.y < a_rRhs.m_stPos.y;
    });
    for (const STRecord& record : falling) {
        const int col = Board::ColumnOf(record.m_stPos.x);
        int row = Board::NearestRow(std::clamp(record.m_stPos.y, Board::RowY(0), Board::RowY(kNumRows - 1)))
                      .value_or(kNumRows - 1);
        while (row < kNumRows && taken[std::size_t(col)][std::size_t(row)])
            ++row;
        if (row < kNumRows)
            save(record, col, row, board.m_oFalling);
        else
            a_rLost.push_back({record.m_stPos, true});
    }
    return board;
}

CBoardModel::STRestored CBoardModel::RestoreBlock(EBlockType a_eValue, EBlockKinds a_eKind, float a_fPosX,
                                                  float a_fPosY, bool a_bIsDrop) {
    const float left = (KDefine::GS_WIDTH_BOARD_FRAME - KDefine::GS_DEF_TOTAL_WIDTH) / 2;
    STRestored restored;
    const char*& problem = restored.m_pProblem;
    if (a_eKind == EBlockKinds::NORMAL && !Board::IsValidNumberValue(static_cast<std::int64_t>(a_eValue)))
        problem = "a number block without a number value";
    else if (a_eKind == EBlockKinds::COIN && a_eValue != EBlockType::BOARD)
        problem = "a coin block with a number";
    else if (a_eKind != EBlockKinds::NORMAL && a_eKind != EBlockKinds::COIN)
        problem = "a block of no known kind";
    else if (a_eKind == EBlockKinds::COIN && m_nCoin >= 0)
        problem = "a second coin block";
    else if (!std::isfinite(a_fPosX) || a_fPosX < left || a_fPosX > left + KDefine::GS_DEF_TOTAL_WIDTH ||
             !Board::NearestRow(a_fPosY))
        problem = "a block outside the board";
    const int col = problem ? 0 : Board::ColumnOf(a_fPosX);
    const int row = problem ? 0 : *Board::NearestRow(a_fPosY);
    if (!problem && m_oRestored[std::size_t(col)][std::size_t(row)]) problem = "a second block on one cell";
    if (problem) return restored;

    m_oRestored[std::size_t(col)][std::size_t(row)] = true;
    const int id = NewBlock(a_eValue, a_eKind, {Board::ColumnX(col), Board::RowY(row), 0});
    At(id).m_bIsBoardBlock = true;
    m_oBoardList.push_back(id);
    if (a_eKind == EBlockKinds::COIN) m_nCoin = id;
    if (a_bIsDrop) StartDrop(id);
    restored.m_nBlock = id;
    return restored;
}

void CBoardModel::FinishRestore() {
    m_oRestored = {};
    SortBoard();
    // Blocks left over a gap (a dropped record below them) fall once play resumes.
    for (int id : FindDropableBlocks())
        StartDrop(id);
}

int CBoardModel::Place(int a_nCol, int a_nRow, EBlockType a_eValue, EBlockKinds a_eKind) {
    const int id = NewBlock(a_eValue, a_eKind, {Board::ColumnX(a_nCol), Board::RowY(a_nRow), 0});
    At(id).m_bIsBoardBlock = true;
    m_oBoardList.push_back(id);
    SortBoard();
    if (a_eKind == EBlockKinds::COIN) m_nCoin = id;
    return id;
}

void CBoardModel::MergeAsLanded(int a_nBlock) {
    if (!Block(a_nBlock)) return;
    m_eState = EGameState::MERGE;
    Merge(a_nBlock, KDefine::GS_DELAY_MERGE_ANIMATION);
}

void CBoardModel::PlaceShot(EBlockType a_eValue, const STBoardVec& a_stPos) {
    if (m_nShot < 0) return;
    At(m_nShot).m_eValue = a_eValue;
    At(m_nShot).m_stPos = a_stPos;
}
