#pragma once
// The board and its rules, apart from any drawing: the resting blocks with the floor
// cells under them, the shot in flight, the falling blocks, the running merges with their
// timers, the coin block, the next value and the state of play. The game scene drives it
// with the player's commands and the frame's time and plays what it reports; the bot looks
// ahead on a copy of it.
//
// A frame is two steps: Step (the falls, the shot, the coin block, the combo and
// celebration clocks, the overflow test) and, after the frame's timed calls, StepMerges
// (the merges' waits and slides and what a finished merge does). A merge begun in a frame
// starts counting in the next one. Events are collected in order and read with
// TakeEvents.
//
// Blocks are numbered; a number stays with its block while it is on the board and is
// given to a new block once that one has left.
#include "game/board/EGameState.h"
#include "game/board/STBoardBlock.h"
#include "game/board/STBoardEvent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CBoardModel {
public:
    // A random integer in [min, max).
    using RandomRange = std::function<int(int, int)>;
    // Where a new shot starts over the board x of a column (the launch row's height).
    using LaunchPos = std::function<STBoardVec(float)>;

    // A block of the saved game on its cell.
    struct STSavedBlock {
        int m_nBlock = -1;
        int m_nCol = 0;
        int m_nRow = 0;
    };
    // A block the save found no cell for, where it was.
    struct STLostBlock {
        STBoardVec m_stPos;
        bool m_bIsFalling = false;
    };
    struct STSavedBoard {
        // Resting blocks and the neighbours of running merges (where they stood before the
        // slide), then falling and merging blocks, each on a cell of its own.
        std::vector<STSavedBlock> m_oResting;
        std::vector<STSavedBlock> m_oFalling;
    };

    CBoardModel();

    // --- set-up
    // The floor rows under the board (cells that take part in the landing search).
    void SetupFloor(int a_nNumFloorRows);
    void SetRandom(RandomRange a_oRandom) { m_oRandom = std::move(a_oRandom); }
    void SetLaunchPos(LaunchPos a_oLaunchPos) { m_oLaunchPos = std::move(a_oLaunchPos); }
    // The factor of a merge with n neighbours (1 to 3), asked at each merge (the value
    // table's; 2^n without one).
    using MergeFactor = std::function<std::int64_t(int)>;
    void SetMergeFactor(MergeFactor a_oFactor) { m_oMergeFactor = std::move(a_oFactor); }
    // A block of a saved game, put on the cell nearest to its position (falling or
    // resting). Returns the block, or none with the reason when the record does not fit
    // (no number value, a second coin block, off the board, a taken cell).
    struct STRestored {
        int m_nBlock = -1;
        const char* m_pProblem = nullptr;
    };
    STRestored RestoreBlock(EBlockType a_eValue, EBlockKinds a_eKind, float a_fPosX, float a_fPosY,
                            bool a_bIsDrop);
    // After the restore: sorts the board and lets blocks over a gap fall.
    void FinishRestore();
    // A resting block on a cell (rows from 0 at the base) without checks or falls: a test's
    // board. Returns the block.
    int Place(int a_nCol, int a_nRow, EBlockType a_eValue, EBlockKinds a_eKind);
    // The block merges as a landed shot does.
    void MergeAsLanded(int a_nBlock);
    // The block falls from where it is.
    void Drop(int a_nBlock) { StartDrop(a_nBlock); }
    // The waiting shot takes that value and position (a test's or a benchmark's shot).
    void PlaceShot(EBlockType a_eValue, const STBoardVec& a_stPos);
    // The coin block's clock starts again (a benchmark's steady board).
    void DelayCoin() { m_fCoinSkipTime = 0; }
    // The counters of a saved game.
    void RestoreScore(int a_nScore, EBlockType a_eBestValue, EBlockType a_eStartValue);
    // The next value and the first shot; with boost A the first shot is worth 512.
    void SetupShots(bool a_bIsBoostA);

    // --- the player's commands
    // Aims the shot at the column under the board x: refused while shooting is off, when
    // the shot touches a block or when its sideways sweep meets a number block.
    bool Aim(float a_fBoardPosX);
    // Releases an aimed shot.
    bool Release();
    bool IsEnableShoot() const;
    // The blocks a continue clears (at or above the half of the board), marked removing.
    std::vector<int> TakeContinueBlocks();
    // Marks blocks removing (an item's choice).
    void MarkRemoving(const std::vector<int>& a_oBlocks);
    // Takes the blocks off the board; the blocks over the gaps fall.
    void RemoveBlocks(const std::vector<int>& a_oBlocks);
    // PLAY when nothing falls or merges, else MERGE, with the shot's speed to match.
    void ResumePlay();
    // A celebration was shown: the next one waits 2.5 s of play.
    void StartCelebrationCooldown() { m_fLeftCelebrationTime = KDefine::GS_DELTA_TIME_CELEBRATION; }
    // The continue offer or the game over took over after an overflow.
    void FinishOverflow() { m_bIsOverflowPending = false; }
    void SetState(EGameState a_eState) { m_eState = a_eState; }
    // The run ends: every slide ends where it goes and the merges are dropped unapplied (as
    // the quit completes every running animation, which starts nothing new).
    void EndSlides();

    // --- time
    void Step(float a_fDeltaTime);
    void StepMerges(float a_fDeltaTime);
    std::vector<STBoardEventInfo> TakeEvents();
    bool HasEvents() const { return !m_oEvents.empty(); }

    // --- queries
    EGameState State() const { return m_eState; }
    bool IsEnableUpdateBlockState() const;
    int Score() const { return m_nScore; }
    EBlockType BestValue() const { return m_eBestValue; }
    int Combo() const { return m_nCombo; }
    EBlockType NextValue() const { return m_eNextValue; }
    int ShotBlock() const { return m_nShot; }
    int CoinBlock() const { return m_nCoin; }
    const STBoardBlock* Block(int a_nBlock) const {
        if (a_nBlock < 0 || a_nBlock >= static_cast<int>(m_oBlocks.size())) return nullptr;
        const STBoardBlock& block = At(a_nBlock);
        return block.m_bIsAlive ? &block : nullptr;
    }
    // Block numbers are below this.
    int BlockLimit() const { return static_cast<int>(m_oBlocks.size()); }
    // The board list: number blocks and the coin block, highest first, then the floor.
    const std::vector<int>& BoardList() const { return m_oBoardList; }
    const std::vector<int>& DropList() const { return m_oDropList; }
    // The end of the block range in the board list (the floor cells follow).
    int BlockRangeEnd() const;
    bool HasMerges() const { return !m_oMerges.empty(); }
    // Calls a_oVisit with each block that may move in a step: the shot, the falling blocks
    // and the blocks of running slides (a block may come twice). The others stand where
    // they were put, landed or merged.
    template <typename Visit>
    void ForEachMovingBlock(Visit a_oVisit) const {
        if (m_nShot >= 0) a_oVisit(m_nShot);
        for (int id : m_oDropList)
            a_oVisit(id);
        for (const STMerge& merge : m_oMerges)
            for (int i = 0; i < merge.m_nNumMoves; ++i)
                a_oVisit(merge.m_oMoves[std::size_t(i)].m_nBlock);
    }
    // Something falls or merges.
    bool IsBusy() const;
    int NumFloorRows() const { return m_nNumFloorRows; }
    // The first block of the board (a floor cell included) whose box holds the point.
    int FindBlockAt(const STBoardVec& a_stPos) const;
    // Resting number blocks of that value (neither falling nor merging).
    std::vector<int> FindBlocksOfValue(EBlockType a_eValue) const;
    std::vector<int> FindNormalBlocks() const;
    // The smallest value of a resting number block; NONE without one.
    EBlockType FindMinValue() const;
    // The highest number block's height (its centre's y).
    float BoardHeight() const;
    float ColumnHeight(int a_nCol) const;
    // The running game's blocks, each on a cell of its own (see STSavedBoard); blocks with
    // no cell are left out and listed in a_rLost.
    STSavedBoard SavedBoard(std::vector<STLostBlock>& a_rLost) const;
    // The shot waits over the board (it has not landed).
    bool IsShotWaiting() const;
    // What dropping the waiting shot into the column would do, played out on a copy of a
    // board at rest in 1/60 s steps until it rests again or overflows.
    struct STDropOutcome {
        std::int64_t m_nScore = 0; // the score the merges add
        int m_nMerges = 0;
        bool m_bIsOverflow = false;
        int m_nLandingRow = -1;                 // none: the shot did not land
        EBlockType m_eBelow = EBlockType::NONE; // the value it landed on (none: the floor)
    };
    STDropOutcome PredictDrop(int a_nCol) const;

private:
    struct STMergeMove {
        int m_nBlock = -1;
        STBoardVec m_stFrom;
        STBoardVec m_stTo;
    };
    // A running merge: the wait, then the slide, then the merge itself (the timeline of
    // an engine sequence: an interval, the moves, a call).
    struct STMerge {
        int m_nBlock = -1;
        STBoardVec m_stBlockPos;
        std::array<int, 3> m_oNear = {-1, -1, -1};
        std::array<STBoardVec, 3> m_oNearPos;
        int m_nNumNear = 0;
        std::array<STMergeMove, 3> m_oMoves;
        int m_nNumMoves = 0;
        float m_fSlideStart = 0;
        float m_fEnd = 0;
        double m_dElapsed = 0;
        bool m_bIsSlideStarted = false;
        bool m_bIsSlideDone = false;
        bool m_bIsNew = true;
    };

    int NewBlock(EBlockType a_eValue, EBlockKinds a_eKind, const STBoardVec& a_stPos);
    void Despawn(int a_nBlock);
    STBoardBlock& At(int a_nBlock) { return m_oBlocks[static_cast<std::size_t>(a_nBlock)]; }
    const STBoardBlock& At(int a_nBlock) const { return m_oBlocks[static_cast<std::size_t>(a_nBlock)]; }
    // Queues an event of that type; the caller fills in the rest.
    STBoardEventInfo& Emit(EBoardEvent a_eType, int a_nBlock = -1, const STBoardVec& a_stPos = {}) {
        STBoardEventInfo& event = m_oEvents.emplace_back();
        event.m_eType = a_eType;
        event.m_nBlock = a_nBlock;
        event.m_stPos = a_stPos;
        return event;
    }

    int BoardEnd() const;
    int FindBlockOfValueAt(const STBoardVec& a_stPos, EBlockType a_eValue) const;
    std::vector<int> IdleBlocksUp(const STBoardVec& a_stPos) const;
    bool IsEnableDrop(int a_nBlock) const;
    STBoardVec FindEmptyPosOnCol(const STBoardVec& a_stPos) const;
    void SortBoard();
    // Highest first; nearly equal heights keep their order.
    void SortByHeight(std::vector<int>& a_oList);
    bool TryMove(int a_nBlock, int* a_pHit) const;
    std::vector<int> FindDropableBlocks() const;
    void StartDrop(int a_nBlock);
    void AddValue(EBlockType a_eValue);
    EBlockType DrawValue(bool a_bIsStart);
    int CreateShot(const STBoardVec& a_stPos, bool a_bIsGrow);

    void UpdateDrops(float a_fDeltaTime);
    void UpdateShot(float a_fDeltaTime);
    void UpdateCoin(float a_fDeltaTime);
    void Merge(int a_nBlock, float a_fDelay);
    // Advances one merge; true when it completed.
    bool AdvanceMerge(STMerge& a_rMerge, float a_fDeltaTime);
    void CompleteMerge(const STMerge& a_rMerge);

    std::vector<STBoardBlock> m_oBlocks;
    std::vector<int> m_oFreeBlocks;
    std::vector<int> m_oBoardList;
    std::vector<int> m_oDropList;
    std::vector<STMerge> m_oMerges;
    std::vector<STBoardEventInfo> m_oEvents;
    int m_nShot = -1;
    int m_nCoin = -1;
    int m_nNumFloorRows = 0;

    EGameState m_eState = EGameState::NONE;
    bool m_bIsAimed = false;
    bool m_bIsOverflowPending = false;
    bool m_bIsBoostA = false;
    STBoardVec m_stShotVelocity;
    STBoardVec m_stShotExtraVelocity;
    int m_nScore = 0;
    int m_nCombo = 0;
    float m_fLeftComboTime = 0;
    float m_fLeftCelebrationTime = 0;
    float m_fCoinSkipTime = 0;
    EBlockType m_eBestValue = EBlockType::NONE;
    EBlockType m_eStartValue = EBlockType::NONE;
    EBlockType m_eNextValue = EBlockType::BLOCK_TYPE_A;
    std::vector<EBlockType> m_oValueList;
    // The cells taken by the blocks restored so far.
    std::array<std::array<bool, KDefine::GS_MAX_NUM_BLOCKS_ON_COL>, KDefine::GS_NUM_BLOCKS_ON_ROW>
        m_oRestored{};

    RandomRange m_oRandom;
    LaunchPos m_oLaunchPos;
    MergeFactor m_oMergeFactor;
};
