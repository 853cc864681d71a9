#include "game/check/FuncBoardCheck.h"

#include "data/storage/CBoardInfoStorage.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ObjectPool.h"
#include "foundation/CExtension.h"
#include "game/block/CParticle.h"
#include "game/block/FuncBlock.h"
#include "game/hud/CText.h"
#include "game/scene/CGameSceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace {

constexpr int kNumCols = KDefine::GS_NUM_BLOCKS_ON_ROW;
constexpr int kNumRows = KDefine::GS_MAX_NUM_BLOCKS_ON_COL;
// Resting blocks are placed on cell centres exactly; this only absorbs float rounding.
constexpr float kCellTolerance = 0.01f;

std::string Describe(const STBlockSnapshot& a_rBlock) {
    return fmt::format("block {} (kind {}) at ({}, {})", static_cast<int>(a_rBlock.m_eBlockType),
                       static_cast<int>(a_rBlock.m_eBlockKinds), a_rBlock.m_fPosX, a_rBlock.m_fPosY);
}

// The cell (column, row) whose centre the block stands on, if any.
std::optional<std::pair<int, int>> CellOf(const STBlockSnapshot& a_rBlock, float a_fTotalWidth) {
    // The column is clamped to the board, so a block far outside gets an edge column and then
    // fails the distance test below.
    const int col = Func::GetBlockBoardIndex({a_rBlock.m_fPosX, 0, 0}, a_fTotalWidth);
    if (std::fabs(a_rBlock.m_fPosX - Func::GetBlockBoardPosX(col, a_fTotalWidth)) > kCellTolerance)
        return std::nullopt;
    // Rounding picks the nearest row and the test below decides whether the block really stands
    // there: 2.4 pitches above the base gives row 2, which is then refused for being 0.4 pitches
    // off.
    const float row = std::round((a_rBlock.m_fPosY - Func::GetBlockBoardPosY(0)) / KDefine::GS_PITCH_BLOCK);
    // Written as a negated range so that a NaN height is refused too, before the cast to int,
    // which is undefined for NaN or a value too large.
    if (!(row >= 0 && row < kNumRows)) return std::nullopt;
    if (std::fabs(a_rBlock.m_fPosY - Func::GetBlockBoardPosY(static_cast<int>(row))) > kCellTolerance)
        return std::nullopt;
    return std::pair{col, static_cast<int>(row)};
}

// The three flags are the ways a block can be in motion or on its way out; a floor cell or a saved
// block with none of them set counts as resting.
bool IsResting(const STBlockSnapshot& a_rBlock) {
    return !a_rBlock.m_bIsDropping && !a_rBlock.m_bIsMerging && !a_rBlock.m_bIsRemoving;
}

// (column, row, value, kind) of every resting block of the list with a cell, sorted.
std::vector<std::tuple<int, int, int, int>> Cells(const std::vector<STBlockSnapshot>& a_oList, int a_nEnd,
                                                  float a_fTotalWidth) {
    std::vector<std::tuple<int, int, int, int>> cells;
    // The end index lets the caller leave out the floor cells at the tail of the block list.
    // Blocks that stand on no cell are dropped from the result.
    for (int i = 0; i < a_nEnd; ++i) {
        if (!IsResting(a_oList[i])) continue;
        if (const auto cell = CellOf(a_oList[i], a_fTotalWidth))
            cells.emplace_back(cell->first, cell->second, static_cast<int>(a_oList[i].m_eBlockType),
                               static_cast<int>(a_oList[i].m_eBlockKinds));
    }
    // Both the comparison of two results and the set differences taken from them need the same
    // sorted order.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Gives text such as "(0, 1) 8, (2, 0) 16", with column before row, or "none" for an empty list so
// that the message still reads well.
std::string CellsText(const std::vector<std::tuple<int, int, int, int>>& a_oCells) {
    std::string text;
    for (const auto& [col, row, value, kind] : a_oCells)
        text += fmt::format("{}({}, {}) {}{}", text.empty() ? "" : ", ", col, row, value,
                            kind == static_cast<int>(EBlockKinds::COIN) ? " coin" : "");
    return text.empty() ? "none" : text;
}

// The coin block also carries the BOARD value, so the kind is tested as well; the height below 0
// puts the cell under row 0.
bool IsFloorCell(const STBlockSnapshot& a_rBlock) {
    return a_rBlock.m_eBlockType == EBlockType::BOARD && a_rBlock.m_eBlockKinds == EBlockKinds::NORMAL &&
           a_rBlock.m_fPosY < 0;
}

// Higher first, equal heights in any order (the list's own tolerance).
bool IsHigherOrLevel(float a_fUpper, float a_fLower) {
    return a_fUpper > a_fLower || CExtension::ExIsEquals(a_fUpper, a_fLower);
}

// The objects out of the pool whose component T satisfies the test.
template <typename T, typename Test>
int CountLive(const CGameSceneManager& a_oGame, std::string_view a_oKey, Test a_oTest) {
    const eng::ObjectPool* pool = a_oGame.GetObjPool(std::string(a_oKey));
    // Without a pool nothing can have been handed out, so the count is 0.
    if (!pool) return 0;
    int count = 0;
    for (const eng::Ref<eng::GameObject>& ref : pool->liveObjects()) {
        const eng::GameObject* object = ref.Get();
        const T* component = object ? object->GetComponentInChildren<T>() : nullptr;
        // An entry whose object is gone or lacks the component is counted as well, as it can no
        // longer finish and go back by itself.
        if (!component || a_oTest(*component)) ++count;
    }
    return count;
}

} // namespace

namespace Func {

STBoardSnapshot TakeBoardSnapshot(const CGameSceneManager& a_oGame) {
    const CBoardModel& model = a_oGame.Board();
    STBoardSnapshot board;
    board.m_fTotalWidth = KDefine::GS_DEF_TOTAL_WIDTH;
    board.m_nNumFloorBlocks = KDefine::GS_NUM_BLOCKS_ON_ROW * model.NumFloorRows();
    board.m_bIsFinish = a_oGame.GameState() == EGameState::FINISH;
    board.m_oBlockList.reserve(model.BoardList().size());
    for (int id : model.BoardList()) {
        const STBoardBlock* block = model.Block(id);
        STBlockSnapshot entry;
        if (block)
            entry = {block->m_stPos.x,     block->m_stPos.y,    block->m_eValue,     block->m_eKind,
                     block->m_bIsDropping, block->m_bIsMerging, block->m_bIsRemoving};
        board.m_oBlockList.push_back(entry);
    }
    // Each block of the model has its view, where the model has it, with its value (the
    // waiting shot aside while a presentation or a popup holds the game: the boosts move it).
    const bool isShotFree = model.State() != EGameState::PAUSE && model.State() != EGameState::READY;
    for (int id = 0; id < model.BlockLimit(); ++id) {
        const STBoardBlock* block = model.Block(id);
        if (!block || (id == model.ShotBlock() && !isShotFree)) continue;
        const CBlock* view = a_oGame.BlockView(id);
        if (!view) {
            board.m_oViewProblemList.push_back(fmt::format("block {} has no view", id));
            continue;
        }
        const eng::Vec3 pos = view->Pos();
        if (pos.x != block->m_stPos.x || pos.y != block->m_stPos.y)
            board.m_oViewProblemList.push_back(fmt::format("block {} is at ({}, {}) but drawn at ({}, {})",
                                                           id, block->m_stPos.x, block->m_stPos.y, pos.x,
                                                           pos.y));
        if (view->BlockType != block->m_eValue || view->BlockKinds != block->m_eKind)
            board.m_oViewProblemList.push_back(
                fmt::format("block {} is {} (kind {}) but drawn as {} (kind {})", id,
                            static_cast<int>(block->m_eValue), static_cast<int>(block->m_eKind),
                            static_cast<int>(view->BlockType), static_cast<int>(view->BlockKinds)));
    }
    board.m_bIsAtRest = a_oGame.GameState() == EGameState::PLAY && !a_oGame.IsSaveRequested() &&
                        model.DropList().empty() &&
                        std::all_of(board.m_oBlockList.begin(), board.m_oBlockList.end(), IsResting);
    if (board.m_bIsAtRest) {
        const CBoardInfo& saved = CBoardInfoStorage::Instance()->BoardInfo();
        for (const auto* list : {&saved.BlockInfoList, &saved.DropBlockInfoList}) {
            for (const CBlockInfo& info : *list) {
                STBlockSnapshot entry;
                entry.m_fPosX = info.Pos.x;
                entry.m_fPosY = info.Pos.y;
                entry.m_eBlockType = info.BlockType();
                entry.m_eBlockKinds = info.BlockKinds();
                board.m_oSavedBlockList.push_back(entry);
            }
        }
    }
    if (!board.m_bIsFinish) return board; // the pool is counted once the game is over
    board.m_nNumHeldBlocks = a_oGame.NumHeldBlocks();
    if (const eng::ObjectPool* pool = a_oGame.GetObjPool(std::string(KDefine::GS_KEY_BLOCK_OBJ_POOL)))
        board.m_nNumLiveBlocks = static_cast<int>(pool->liveCount());
    board.m_nNumIdleTexts =
        CountLive<CText>(a_oGame, KDefine::GS_KEY_TEXT_OBJ_POOL,
                         [](const CText& a_rText) { return !a_rText.m_oAnimation.IsActive(); });
    board.m_nNumIdleParticles = CountLive<CParticle>(
        a_oGame, KDefine::GS_KEY_DROP_PARTICLE_OBJ_POOL, [](const CParticle& a_rParticle) {
            const eng::ParticleSystem* system = a_rParticle.m_oParticleSystem.Get();
            return !system || !system->isPlaying();
        });
    return board;
}

std::vector<std::string> CheckBoardInvariants(const STBoardSnapshot& a_rBoard) {
    std::vector<std::string> problems = a_rBoard.m_oViewProblemList;
    const auto& list = a_rBoard.m_oBlockList;
    const int count = static_cast<int>(list.size());
    const int end = std::max(0, count - a_rBoard.m_nNumFloorBlocks);

    for (int i = end; i < count; ++i) {
        if (!IsFloorCell(list[i])) {
            problems.push_back(
                fmt::format("the block list's tail holds {} where a floor cell belongs (entry {})",
                            Describe(list[i]), i));
        } else if (i > end && !IsHigherOrLevel(list[i - 1].m_fPosY, list[i].m_fPosY)) {
            problems.push_back(fmt::format("the floor cells are out of order at entry {}", i));
        }
    }

    int numCoins = 0;
    std::set<std::pair<int, int>> cells;
    std::array<std::optional<float>, kNumCols> lastPosY{};
    for (int i = 0; i < end; ++i) {
        const STBlockSnapshot& block = list[i];
        const bool isCoin = block.m_eBlockKinds == EBlockKinds::COIN;
        if (isCoin) ++numCoins;
        const bool isValue = isCoin
                                 ? block.m_eBlockType == EBlockType::BOARD
                                 : block.m_eBlockKinds == EBlockKinds::NORMAL &&
                                       IsValidNumberBlockType(static_cast<std::int64_t>(block.m_eBlockType));
        if (!isValue)
            problems.push_back(fmt::format("{} has no number value (entry {})", Describe(block), i));

        // A merging block slides across to the block it merges into and leaves the list then.
        if (!block.m_bIsMerging) {
            const int col = GetBlockBoardIndex({block.m_fPosX, 0, 0}, a_rBoard.m_fTotalWidth);
            std::optional<float>& above = lastPosY[static_cast<std::size_t>(col)];
            if (above && !IsHigherOrLevel(*above, block.m_fPosY))
                problems.push_back(fmt::format("the block list is out of order in column {} at entry {} ({})",
                                               col, i, Describe(block)));
            above = block.m_fPosY;
        }

        if (!IsResting(block)) continue;
        const auto cell = CellOf(block, a_rBoard.m_fTotalWidth);
        if (!cell)
            problems.push_back(fmt::format("resting {} is not on a cell centre", Describe(block)));
        else if (!cells.insert(*cell).second)
            problems.push_back(fmt::format("two blocks on cell ({}, {}), one of them {}", cell->first,
                                           cell->second, Describe(block)));
    }
    if (numCoins > 1) problems.push_back(fmt::format("{} coin blocks on the board", numCoins));

    if (a_rBoard.m_bIsAtRest) {
        const auto board = Cells(list, end, a_rBoard.m_fTotalWidth);
        const auto saved = Cells(a_rBoard.m_oSavedBlockList,
                                 static_cast<int>(a_rBoard.m_oSavedBlockList.size()), a_rBoard.m_fTotalWidth);
        if (board != saved) {
            std::vector<std::tuple<int, int, int, int>> missing, extra;
            std::set_difference(board.begin(), board.end(), saved.begin(), saved.end(),
                                std::back_inserter(missing));
            std::set_difference(saved.begin(), saved.end(), board.begin(), board.end(),
                                std::back_inserter(extra));
            problems.push_back(
                fmt::format("the saved game differs from the board at rest: it lacks {} and has {} more",
                            CellsText(missing), CellsText(extra)));
        }
    }

    if (a_rBoard.m_bIsFinish && a_rBoard.m_nNumLiveBlocks != a_rBoard.m_nNumHeldBlocks)
        problems.push_back(
            fmt::format("the game is over with {} blocks out of the pool but {} held by the game",
                        a_rBoard.m_nNumLiveBlocks, a_rBoard.m_nNumHeldBlocks));
    if (a_rBoard.m_bIsFinish && a_rBoard.m_nNumIdleTexts > 0)
        problems.push_back(
            fmt::format("the game is over with {} floating texts out of their pool that no longer move",
                        a_rBoard.m_nNumIdleTexts));
    if (a_rBoard.m_bIsFinish && a_rBoard.m_nNumIdleParticles > 0)
        problems.push_back(
            fmt::format("the game is over with {} particles out of their pool that no longer play",
                        a_rBoard.m_nNumIdleParticles));
    return problems;
}

} // namespace Func
