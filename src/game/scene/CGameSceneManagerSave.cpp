// Saving the running game and taking a saved one over.
//
// A save builds the three records (board, game, user) completely before any file is
// written, so a failed or interrupted write never leaves a half-cleared game. Every block
// is saved on a cell of its own: resting blocks where they stand, the blocks of a running
// merge where they stood before the slide (the merging block among the falling ones, so
// that the merge replays on resume), falling blocks on the lowest free cell at or above
// the one nearest to them, in their column's order.
//
// A restored record is outside input: each block, value and counter is checked, and what
// does not fit is dropped with a warning.
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/CExtension.h"
#include "foundation/Func.h"
#include "game/base/FuncGame.h"
#include "game/block/FuncBlock.h"
#include "game/scene/CGameSceneManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kNumCols = KDefine::GS_NUM_BLOCKS_ON_ROW;
constexpr int kNumRows = KDefine::GS_MAX_NUM_BLOCKS_ON_COL;

// The row nearest to y, or none outside the board's rows.
std::optional<int> NearestRow(float a_fPosY) {
    if (!std::isfinite(a_fPosY)) return std::nullopt;
    const float row = std::round((a_fPosY - Func::GetBlockBoardPosY(0)) / KDefine::GS_PITCH_BLOCK);
    if (row < 0 || row >= kNumRows) return std::nullopt;
    return static_cast<int>(row);
}

using CellGrid = std::array<std::array<bool, kNumRows>, kNumCols>;

int ValidCount(const char* a_pName, int a_nValue, int a_nMax) {
    if (a_nValue >= 0 && a_nValue <= a_nMax) return a_nValue;
    Func::ShowLogWarning("saved game: {0} {1} is not 0 to {2}; 0 is used", a_pName, a_nValue, a_nMax);
    return 0;
}

float ValidTime(const char* a_pName, float a_fValue) {
    if (std::isfinite(a_fValue) && a_fValue >= 0) return a_fValue;
    Func::ShowLogWarning("saved game: {0} {1} is no time; 0 is used", a_pName, a_fValue);
    return 0;
}

// The record as it is but for its two block lists, which a save builds anew (copying the
// saved blocks only to clear them cost a save more than the rest of the record).
CBoardInfo WithoutBlocks(const CBoardInfo& a_oBoard) {
    CBoardInfo board;
    static_cast<CBaseInfo&>(board) = a_oBoard;
    board.Pos = a_oBoard.Pos;
    return board;
}

} // namespace

bool CGameSceneManager::IsEnableContinue() const {
    return CBoardInfoStorage::Instance()->BoardInfo().HasSavedGame();
}

void CGameSceneManager::ResetSavedGameInfo() {
    CGameInfo& game = CGameInfoStorage::Instance()->GameInfo();
    game.SetScore(0);
    game.SetNumCoins(0);
    game.SetRetryTimes(0);
    CBoardInfoStorage::Instance()->BoardInfo().ClearSavedGame();
    Func::SaveGameRecord();
    Func::SaveBoardRecord();
}

void CGameSceneManager::SaveGameInfo() {
    m_bIsSaveRequested = false;
    if (!IsAlive() || GameState == EGameState::FINISH) return;
    CBoardInfoStorage* boardStorage = CBoardInfoStorage::Instance();
    CGameInfoStorage* gameStorage = CGameInfoStorage::Instance();

    CBoardInfo board = WithoutBlocks(boardStorage->BoardInfo());
    BuildBoardInfo(board);
    board.SetIsBuyBoostItemB(gameStorage->IsBuyBoostItemB);
    const CBlock* shot = m_oShootBlock.Get();
    board.SetStartBlockType(shot && !shot->IsBoardBlock ? shot->BlockType : EBlockType::NONE);
    if (eng::GameObject* root = m_oBoardRoot.Get()) board.Pos = root->transform()->localPosition();

    CGameInfo game = gameStorage->GameInfo();
    game.SetScore(Score);
    game.SetPlayTime(PlayTime);
    game.SetNumCoins(NumCoins);
    game.SetRetryTimes(m_nRetryTimes);
    game.SetFreeGameItemABuyTimes(FreeGameItemABuyTimes);
    game.SetFreeGameItemBBuyTimes(FreeGameItemBBuyTimes);
    game.PlayTimes = {PlayTimes[0], PlayTimes[1], PlayTimes[2]};

    CUserInfoStorage::Instance()->UserInfo().SetBestBlockType(BestBlockType);
    gameStorage->GameInfo() = std::move(game);
    boardStorage->BoardInfo() = std::move(board);
    Func::SaveUserRecord();
    Func::SaveGameRecord();
    Func::SaveBoardRecord();
}

void CGameSceneManager::BuildBoardInfo(CBoardInfo& a_oBoardInfo) const {
    CellGrid taken{};
    struct STRecord {
        const CBlock* m_oBlock;
        eng::Vec3 m_stPos;
    };
    std::vector<STRecord> resting, falling;
    for (const STMergeInfo& info : m_oMergeInfoList) {
        if (const CBlock* block = info.m_oBlock.Get()) falling.push_back({block, info.m_stBlockPos});
        for (std::size_t i = 0; i < info.m_oNearBlockList.size() && i < info.m_oNearPosList.size(); ++i) {
            if (const CBlock* near = info.m_oNearBlockList[i].Get())
                resting.push_back({near, info.m_oNearPosList[i]});
        }
    }
    auto isInMerge = [&](const CBlock* a_oBlock) {
        for (const STMergeInfo& info : m_oMergeInfoList) {
            if (info.m_oBlock.Get() == a_oBlock) return true;
            for (const eng::Ref<CBlock>& near : info.m_oNearBlockList) {
                if (near.Get() == a_oBlock) return true;
            }
        }
        return false;
    };
    const CBlock* shot = m_oShootBlock.Get();
    const int end = GetBlockRangeEndIndex();
    for (int i = 0; i < end; ++i) {
        const CBlock* block = m_oBoardBlockList[i].Get();
        if (!block || block->IsRemoving || (block == shot && !block->IsBoardBlock) || isInMerge(block))
            continue;
        (block->IsDropping ? falling : resting).push_back({block, block->Pos()});
    }

    auto save = [&](const STRecord& a_rRecord, int a_nCol, int a_nRow, std::vector<CBlockInfo>& a_oList) {
        CBlockInfo info = Func::ConvertBlockToInfo(a_rRecord.m_oBlock);
        info.Pos = {Func::GetBlockBoardPosX(a_nCol, TotalWidth), Func::GetBlockBoardPosY(a_nRow), 0};
        a_oList.push_back(std::move(info));
        taken[a_nCol][a_nRow] = true;
    };
    for (const STRecord& record : resting) {
        const int col = Func::GetBlockBoardIndex(record.m_stPos, TotalWidth);
        const std::optional<int> row = NearestRow(record.m_stPos.y);
        if (row && !taken[col][*row])
            save(record, col, *row, a_oBoardInfo.BlockInfoList);
        else
            Func::ShowLogWarning("save: a block at ({0}, {1}) has no cell of its own", record.m_stPos.x,
                                 record.m_stPos.y);
    }
    std::stable_sort(falling.begin(), falling.end(), [](const STRecord& a_rLhs, const STRecord& a_rRhs) {
        return a_rLhs.m_stPos.y < a_rRhs.m_stPos.y;
    });
    for (const STRecord& record : falling) {
        const int col = Func::GetBlockBoardIndex(record.m_stPos, TotalWidth);
        int row = NearestRow(std::clamp(record.m_stPos.y, Func::GetBlockBoardPosY(0),
                                        Func::GetBlockBoardPosY(kNumRows - 1)))
                      .value_or(kNumRows - 1);
        while (row < kNumRows && taken[col][row])
            ++row;
        if (row < kNumRows)
            save(record, col, row, a_oBoardInfo.DropBlockInfoList);
        else
            Func::ShowLogWarning("save: a falling block at ({0}, {1}) has no free cell above it",
                                 record.m_stPos.x, record.m_stPos.y);
    }
}

void CGameSceneManager::RestoreBoardBlocks(const CBoardInfo& a_oBoardInfo) {
    CellGrid taken{};
    // The records of the blocks restored, on their cells: written back when they are not
    // the record's, so the saved game never holds a block the board dropped.
    CBoardInfo kept = a_oBoardInfo;
    kept.ClearSavedGame();
    eng::GameObject* board = m_oBoardRoot.Get();
    const float left = (KDefine::B_SCREEN_WIDTH - TotalWidth) / 2;
    auto restore = [&](const CBlockInfo& a_rInfo, bool a_bIsDrop) {
        const EBlockType value = a_rInfo.BlockType();
        const EBlockKinds kind = a_rInfo.BlockKinds();
        const eng::Vec3 pos = a_rInfo.Pos;
        const char* problem = nullptr;
        if (kind == EBlockKinds::NORMAL && !Func::IsValidNumberBlockType(static_cast<std::int64_t>(value)))
            problem = "a number block without a number value";
        else if (kind == EBlockKinds::COIN && value != EBlockType::BOARD)
            problem = "a coin block with a number";
        else if (kind != EBlockKinds::NORMAL && kind != EBlockKinds::COIN)
            problem = "a block of no known kind";
        else if (kind == EBlockKinds::COIN && m_oSpecialBlock)
            problem = "a second coin block";
        else if (!std::isfinite(pos.x) || pos.x < left || pos.x > left + TotalWidth || !NearestRow(pos.y))
            problem = "a block outside the board";
        const int col = problem ? 0 : Func::GetBlockBoardIndex(pos, TotalWidth);
        const int row = problem ? 0 : *NearestRow(pos.y);
        if (!problem && taken[col][row]) problem = "a second block on one cell";
        if (problem) {
            Func::ShowLogWarning("saved game: {0} (value {1}, kind {2}, at {3}, {4}) is dropped", problem,
                                 static_cast<int>(value), static_cast<int>(kind), pos.x, pos.y);
            return;
        }
        taken[col][row] = true;
        const bool isCoin = kind == EBlockKinds::COIN;
        const eng::Vec3 cellPos{Func::GetBlockBoardPosX(col, TotalWidth), Func::GetBlockBoardPosY(row), 0};
        CBlock* block = CreateBlock(board, value, kind, cellPos, KDefine::B_SCALE_NORMAL,
                                    isCoin ? KDefine::GS_SORTING_INFO_SPECIAL_BLOCK
                                           : KDefine::GS_SORTING_INFO_SHOOT_BLOCK);
        if (!block) return;
        CBlockInfo& record = (a_bIsDrop ? kept.DropBlockInfoList : kept.BlockInfoList).emplace_back(a_rInfo);
        record.Pos = cellPos;
        block->IsBoardBlock = true;
        block->SetEnableOutline(true);
        m_oBoardBlockList.emplace_back(block);
        if (isCoin) m_oSpecialBlock = block;
        if (a_bIsDrop) StartDropBlock(block);
    };
    for (const CBlockInfo& info : a_oBoardInfo.BlockInfoList)
        restore(info, false);
    for (const CBlockInfo& info : a_oBoardInfo.DropBlockInfoList)
        restore(info, true);
    if (!(kept == a_oBoardInfo)) {
        CBoardInfoStorage::Instance()->BoardInfo() = std::move(kept);
        Func::SaveBoardRecord();
    }
    SortBoardBlocks();
    // Blocks left over a gap (a dropped record below them) fall once play resumes.
    for (const eng::Ref<CBlock>& block : FindDropableBoardBlocks())
        StartDropBlock(block.Get());
}

void CGameSceneManager::RestoreGameInfo() {
    const CGameInfo& game = CGameInfoStorage::Instance()->GameInfo();
    const CBoardInfo& board = CBoardInfoStorage::Instance()->BoardInfo();
    Score = ValidCount("Score", game.Score(), INT_MAX);
    PlayTime = ValidTime("PlayTime", game.PlayTime());
    NumCoins = ValidCount("NumCoins", game.NumCoins(), INT_MAX);
    m_nRetryTimes = ValidCount("RetryTimes", game.RetryTimes(), KDefine::GS_MAX_TIMES_RETRY);
    FreeGameItemABuyTimes =
        ValidCount("FreeGameItemABuyTimes", game.FreeGameItemABuyTimes(), KDefine::GS_MAX_TIMES_FREE_ITEM);
    FreeGameItemBBuyTimes =
        ValidCount("FreeGameItemBBuyTimes", game.FreeGameItemBBuyTimes(), KDefine::GS_MAX_TIMES_FREE_ITEM);
    PlayTimes = {0, 0, 0};
    for (std::size_t i = 0; i < PlayTimes.size() && i < game.PlayTimes.size(); ++i)
        PlayTimes[i] = ValidTime("PlayTimes", game.PlayTimes[i]);

    const EBlockType best = CUserInfoStorage::Instance()->UserInfo().BestBlockType();
    BestBlockType = best == EBlockType::NONE || Func::IsValidNumberBlockType(static_cast<std::int64_t>(best))
                        ? best
                        : EBlockType::NONE;
    if (BestBlockType != best)
        Func::ShowLogWarning("saved game: best block {0} is no block value", static_cast<int>(best));
    const EBlockType start = board.StartBlockType();
    m_eStartBlockType =
        Func::IsValidNumberBlockType(static_cast<std::int64_t>(start)) ? start : EBlockType::NONE;
    if (start != EBlockType::NONE && m_eStartBlockType == EBlockType::NONE)
        Func::ShowLogWarning("saved game: start block {0} is no block value; a new one is drawn",
                             static_cast<int>(start));
    // The board stays on its grid: a position saved under another layout is not used.
    if (eng::GameObject* root = m_oBoardRoot.Get();
        root && !CExtension::ExIsEquals(root->transform()->localPosition(), board.Pos))
        Func::ShowLogWarning("saved game: board position ({0}, {1}) is not the layout's; ignored",
                             board.Pos.x, board.Pos.y);
    CGameInfoStorage::Instance()->IsBuyBoostItemB = board.IsBuyBoostItemB();
    if (BestBlockType >= KDefine::GS_MIN_BLOCK_TYPE_ADD_F) AddBlockType(EBlockType::BLOCK_TYPE_F);
    if (BestBlockType >= KDefine::GS_MIN_BLOCK_TYPE_ADD_G) AddBlockType(EBlockType::BLOCK_TYPE_G);
}

void CGameSceneManager::ResumePlayState() {
    const bool isBusy = !m_oDropBoardBlockList.empty() || FindMergeBoardBlock();
    GameState = isBusy ? EGameState::MERGE : EGameState::PLAY;
    m_stShootBlockVelocity =
        isBusy ? eng::Vec3{} : KDefine::GS_DEF_VELOCITY_SHOOT_BLOCK + m_stShootBlockExtraVelocity;
}
