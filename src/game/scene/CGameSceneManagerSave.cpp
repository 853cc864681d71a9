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

// A count out of range falls back to 0 and is not cut to the limit: with a_nMax 3, a saved 4 gives
// 0. With INT_MAX as the limit, only negative counts are refused.
int ValidCount(const char* a_pName, int a_nValue, int a_nMax) {
    if (a_nValue >= 0 && a_nValue <= a_nMax) return a_nValue;
    Func::ShowLogWarning("saved game: {0} {1} is not 0 to {2}; 0 is used", a_pName, a_nValue, a_nMax);
    return 0;
}

// Negative, infinite and NaN times become 0, so one bad number cannot spread through later sums of
// play time.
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
    if (!IsAlive() || GameState() == EGameState::FINISH) return;
    CBoardInfoStorage* boardStorage = CBoardInfoStorage::Instance();
    CGameInfoStorage* gameStorage = CGameInfoStorage::Instance();

    CBoardInfo board = WithoutBlocks(boardStorage->BoardInfo());
    BuildBoardInfo(board);
    board.SetIsBuyBoostItemB(gameStorage->IsBuyBoostItemB);
    board.SetStartBlockType(m_oBoard.IsShotWaiting() ? m_oBoard.Block(m_oBoard.ShotBlock())->m_eValue
                                                     : EBlockType::NONE);
    if (eng::GameObject* root = m_oBoardRoot.Get()) board.Pos = root->transform()->localPosition();

    CGameInfo game = gameStorage->GameInfo();
    game.SetScore(Score());
    game.SetPlayTime(m_fPlayTime);
    game.SetNumCoins(m_nNumCoins);
    game.SetRetryTimes(m_nRetryTimes);
    game.SetFreeGameItemABuyTimes(m_oFreeItemBuyTimes[0]);
    game.SetFreeGameItemBBuyTimes(m_oFreeItemBuyTimes[1]);
    game.PlayTimes = {m_oPlayTimes[0], m_oPlayTimes[1], m_oPlayTimes[2]};

    CUserInfoStorage::Instance()->UserInfo().SetBestBlockType(BestBlockType());
    gameStorage->GameInfo() = std::move(game);
    boardStorage->BoardInfo() = std::move(board);
    Func::SaveUserRecord();
    Func::SaveGameRecord();
    Func::SaveBoardRecord();
}

void CGameSceneManager::BuildBoardInfo(CBoardInfo& a_oBoardInfo) const {
    std::vector<CBoardModel::STLostBlock> lost;
    const CBoardModel::STSavedBoard saved = m_oBoard.SavedBoard(lost);
    auto save = [this](const CBoardModel::STSavedBlock& a_rSaved, std::vector<CBlockInfo>& a_oList) {
        const STBoardBlock* block = m_oBoard.Block(a_rSaved.m_nBlock);
        CBlockInfo& info = a_oList.emplace_back();
        info.SetBlockType(block->m_eValue);
        info.SetBlockKinds(block->m_eKind);
        info.Pos = {Board::ColumnX(a_rSaved.m_nCol), Board::RowY(a_rSaved.m_nRow), 0};
    };
    for (const CBoardModel::STSavedBlock& block : saved.m_oResting)
        save(block, a_oBoardInfo.BlockInfoList);
    for (const CBoardModel::STSavedBlock& block : saved.m_oFalling)
        save(block, a_oBoardInfo.DropBlockInfoList);
    for (const CBoardModel::STLostBlock& block : lost) {
        if (block.m_bIsFalling)
            Func::ShowLogWarning("save: a falling block at ({0}, {1}) has no free cell above it",
                                 block.m_stPos.x, block.m_stPos.y);
        else
            Func::ShowLogWarning("save: a block at ({0}, {1}) has no cell of its own", block.m_stPos.x,
                                 block.m_stPos.y);
    }
}

void CGameSceneManager::RestoreBoardBlocks(const CBoardInfo& a_oBoardInfo) {
    // The records of the blocks restored, on their cells: written back when they are not
    // the record's, so the saved game never holds a block the board dropped.
    CBoardInfo kept = a_oBoardInfo;
    kept.ClearSavedGame();
    auto restore = [&](const CBlockInfo& a_rInfo, bool a_bIsDrop) {
        const EBlockType value = a_rInfo.BlockType();
        const EBlockKinds kind = a_rInfo.BlockKinds();
        const eng::Vec3 pos = a_rInfo.Pos;
        const CBoardModel::STRestored restored = m_oBoard.RestoreBlock(value, kind, pos.x, pos.y, a_bIsDrop);
        if (restored.m_pProblem) {
            Func::ShowLogWarning("saved game: {0} (value {1}, kind {2}, at {3}, {4}) is dropped",
                                 restored.m_pProblem, static_cast<int>(value), static_cast<int>(kind), pos.x,
                                 pos.y);
            return;
        }
        const bool isCoin = kind == EBlockKinds::COIN;
        CBlock* block = CreateBlockView(restored.m_nBlock, isCoin ? KDefine::GS_SORTING_INFO_SPECIAL_BLOCK
                                                                  : KDefine::GS_SORTING_INFO_SHOOT_BLOCK);
        CBlockInfo& record = (a_bIsDrop ? kept.DropBlockInfoList : kept.BlockInfoList).emplace_back(a_rInfo);
        record.Pos = {m_oBoard.Block(restored.m_nBlock)->m_stPos.x,
                      m_oBoard.Block(restored.m_nBlock)->m_stPos.y, 0};
        if (!block) return;
        block->IsBoardBlock = true;
        block->SetEnableOutline(true);
    };
    for (const CBlockInfo& info : a_oBoardInfo.BlockInfoList)
        restore(info, false);
    for (const CBlockInfo& info : a_oBoardInfo.DropBlockInfoList)
        restore(info, true);
    if (!(kept == a_oBoardInfo)) {
        CBoardInfoStorage::Instance()->BoardInfo() = std::move(kept);
        Func::SaveBoardRecord();
    }
    m_oBoard.FinishRestore();
}

void CGameSceneManager::RestoreGameInfo() {
    const CGameInfo& game = CGameInfoStorage::Instance()->GameInfo();
    const CBoardInfo& board = CBoardInfoStorage::Instance()->BoardInfo();
    const int score = ValidCount("Score", game.Score(), INT_MAX);
    m_fPlayTime = ValidTime("PlayTime", game.PlayTime());
    m_nNumCoins = ValidCount("NumCoins", game.NumCoins(), INT_MAX);
    m_nRetryTimes = ValidCount("RetryTimes", game.RetryTimes(), KDefine::GS_MAX_TIMES_RETRY);
    m_oFreeItemBuyTimes = {
        ValidCount("FreeGameItemABuyTimes", game.FreeGameItemABuyTimes(), KDefine::GS_MAX_TIMES_FREE_ITEM),
        ValidCount("FreeGameItemBBuyTimes", game.FreeGameItemBBuyTimes(), KDefine::GS_MAX_TIMES_FREE_ITEM)};
    m_oPlayTimes = {0, 0, 0};
    for (std::size_t i = 0; i < m_oPlayTimes.size() && i < game.PlayTimes.size(); ++i)
        m_oPlayTimes[i] = ValidTime("PlayTimes", game.PlayTimes[i]);

    const EBlockType savedBest = CUserInfoStorage::Instance()->UserInfo().BestBlockType();
    const EBlockType best =
        savedBest == EBlockType::NONE || Func::IsValidNumberBlockType(static_cast<std::int64_t>(savedBest))
            ? savedBest
            : EBlockType::NONE;
    if (best != savedBest)
        Func::ShowLogWarning("saved game: best block {0} is no block value", static_cast<int>(savedBest));
    const EBlockType start = board.StartBlockType();
    const EBlockType startValue =
        Func::IsValidNumberBlockType(static_cast<std::int64_t>(start)) ? start : EBlockType::NONE;
    m_oBoard.RestoreScore(score, best, startValue);
    if (start != EBlockType::NONE && startValue == EBlockType::NONE)
        Func::ShowLogWarning("saved game: start block {0} is no block value; a new one is drawn",
                             static_cast<int>(start));
    // The board stays on its grid: a position saved under another layout is not used.
    if (eng::GameObject* root = m_oBoardRoot.Get();
        root && !CExtension::ExIsEquals(root->transform()->localPosition(), board.Pos))
        Func::ShowLogWarning("saved game: board position ({0}, {1}) is not the layout's; ignored",
                             board.Pos.x, board.Pos.y);
    CGameInfoStorage::Instance()->IsBuyBoostItemB = board.IsBuyBoostItemB();
}

void CGameSceneManager::ResumePlayState() {
    m_oBoard.ResumePlay();
}
