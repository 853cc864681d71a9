// The board model alone, without the engine: landings, merges of every shape, chains, the
// coin block, overflow, the continue's removal, aiming, timings, saves and restores.
#include "game/board/CBoardModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using Cells = std::map<std::pair<int, int>, int>; // (col, row) -> value (1: the coin block)

// A board in play with its floor, a shot of value 2 waiting high over column 2 and the
// merge factors of the value table.
class TestBoard {
public:
    TestBoard() {
        m_oModel.SetupFloor(2);
        m_oModel.SetLaunchPos([](float a_fPosX) { return STBoardVec{a_fPosX, 760.5f, 0}; });
        m_oModel.SetRandom([](int a_nMin, int) { return a_nMin; });
        m_oModel.SetupShots(false);
        m_oModel.SetState(EGameState::PLAY);
        m_oModel.TakeEvents();
    }
    int Put(int a_nCol, int a_nRow, int a_nValue) {
        return m_oModel.Place(a_nCol, a_nRow, static_cast<EBlockType>(a_nValue),
                              a_nValue == 1 ? EBlockKinds::COIN : EBlockKinds::NORMAL);
    }
    // One frame: the step, then the merges.
    void Frame() {
        m_oModel.Step(kFrame);
        m_oModel.StepMerges(kFrame);
        for (const STBoardEventInfo& event : m_oModel.TakeEvents())
            m_oEvents.push_back(event);
    }
    // Frames until the board rests in play (or a_nMax frames); returns the frames taken.
    int Settle(int a_nMax = 600) {
        int frames = 0;
        do {
            Frame();
            ++frames;
        } while ((m_oModel.State() != EGameState::PLAY || m_oModel.IsBusy()) && frames < a_nMax);
        return frames;
    }
    // Drops a shot of the value from over the column and lets the board come to rest.
    void Shoot(int a_nCol, int a_nValue) {
        m_oModel.PlaceShot(static_cast<EBlockType>(a_nValue), {TestBoard::X(a_nCol), 760.5f, 0});
        ASSERT_TRUE(m_oModel.Aim(TestBoard::X(a_nCol)));
        ASSERT_TRUE(m_oModel.Release());
        Settle();
    }
    Cells Resting() const {
        Cells cells;
        for (int i = 0; i < m_oModel.BlockRangeEnd(); ++i) {
            const STBoardBlock* block = m_oModel.Block(m_oModel.BoardList()[std::size_t(i)]);
            const std::optional<int> row = TestBoard::NearestRowOf(block->m_stPos.y);
            cells[{::Board::ColumnOf(block->m_stPos.x), row.value_or(-9)}] =
                block->m_eKind == EBlockKinds::COIN ? 1 : static_cast<int>(block->m_eValue);
        }
        return cells;
    }
    int Count(EBoardEvent a_eType) const {
        int count = 0;
        for (const STBoardEventInfo& event : m_oEvents)
            count += event.m_eType == a_eType ? 1 : 0;
        return count;
    }
    static float X(int a_nCol) { return ::Board::ColumnX(a_nCol); }
    static float Y(int a_nRow) { return ::Board::RowY(a_nRow); }
    static std::optional<int> NearestRowOf(float a_fPosY) { return ::Board::NearestRow(a_fPosY); }

    CBoardModel m_oModel;
    std::vector<STBoardEventInfo> m_oEvents;
};

// Each shape of merge, chains, the cap and the coin block: a board, a shot into a column,
// the board at rest and the score.
TEST(BoardModelTest, ShotsComeToRestAsTheRulesSay) {
    const struct {
        const char* name;
        Cells board;
        int col, value;
        Cells rest;
        int score, merges;
    } cases[] = {
        {"left neighbour", {{{0, 0}, 2}}, 1, 2, {{{1, 0}, 4}}, 4, 1},
        {"below: the block slides down", {{{0, 0}, 2}}, 0, 2, {{{0, 0}, 4}}, 4, 1},
        {"no equal neighbour", {{{0, 0}, 4}}, 1, 2, {{{0, 0}, 4}, {{1, 0}, 2}}, 0, 0},
        {"two neighbours", {{{0, 0}, 4}, {{2, 0}, 4}}, 1, 4, {{{1, 0}, 16}}, 16, 1},
        {"three neighbours, then a fall",
         {{{0, 0}, 8}, {{0, 1}, 4}, {{1, 0}, 4}, {{2, 0}, 16}, {{2, 1}, 4}},
         1,
         4,
         {{{0, 0}, 8}, {{1, 0}, 32}, {{2, 0}, 16}},
         32,
         1},
        {"a chain", {{{0, 0}, 16}, {{1, 0}, 8}}, 1, 8, {{{1, 0}, 32}}, 16 + 32, 2},
        {"the coin block is passed and collected", {{{1, 0}, 1}}, 1, 2, {{{1, 0}, 2}}, 0, 0},
        {"the largest value stays", {{{0, 0}, 1 << 26}}, 1, 1 << 26, {{{1, 0}, 1 << 26}}, 1 << 27, 1},
    };
    for (const auto& c : cases) {
        TestBoard board;
        for (const auto& [cell, value] : c.board)
            board.Put(cell.first, cell.second, value);
        board.Shoot(c.col, c.value);
        EXPECT_EQ(board.Resting(), c.rest) << c.name;
        EXPECT_EQ(board.m_oModel.Score(), c.score) << c.name;
        EXPECT_EQ(board.Count(EBoardEvent::MERGED), c.merges) << c.name;
        EXPECT_EQ(board.m_oModel.State(), EGameState::PLAY) << c.name;
    }
}

// A merge that takes a block from under another lets that one fall, and it merges where
// it lands: the 2 at (1, 0) goes to the shot at (2, 0), the 4 above it falls into its place
// and merges with the new 4.
TEST(BoardModelTest, BlocksOverAGapFallAndMergeWhereTheyLand) {
    TestBoard board;
    board.Put(0, 0, 2);
    board.Put(1, 0, 2);
    board.Put(1, 1, 4);
    board.Shoot(2, 2);
    EXPECT_EQ(board.Resting(), (Cells{{{0, 0}, 2}, {{1, 0}, 8}}));
    EXPECT_EQ(board.m_oModel.Score(), 4 + 8);
}

TEST(BoardModelTest, AMergeTakesTheWaitAndTheSlide) {
    TestBoard board;
    board.Put(0, 0, 2);
    board.m_oModel.MergeAsLanded(board.Put(1, 0, 2));
    board.m_oModel.TakeEvents();
    // A merge begun in a frame (here the first) starts counting in the next: 0.15 s of
    // wait and 0.15 s of slide, 18 frames.
    int frames = 0;
    while (board.Count(EBoardEvent::MERGED) == 0 && frames < 60) {
        board.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 1 + 18);
}

// A block falling onto a merging one waits on top of it and falls on once the merge is over.
TEST(BoardModelTest, AFallingBlockRestsOnAMergingOneUntilItIsDone) {
    TestBoard board;
    board.Put(0, 0, 4);
    const int merging = board.Put(1, 0, 4);
    const int falling = board.Put(1, 3, 8);
    board.m_oModel.Drop(falling);
    board.m_oModel.MergeAsLanded(merging);
    while (board.Count(EBoardEvent::MERGED) == 0)
        board.Frame();
    const STBoardBlock* block = board.m_oModel.Block(falling);
    EXPECT_EQ(block->m_stPos.y, TestBoard::Y(1)) << "it stands on the merging block";
    EXPECT_TRUE(block->m_bIsDropping) << "it has not landed";
    board.Settle();
    EXPECT_EQ(board.Resting(), (Cells{{{1, 0}, 16}}));
    EXPECT_EQ(board.m_oModel.Score(), 8 + 16);
}

// The coin block coming down alone lets the player shoot, but only while the board runs.
TEST(BoardModelTest, ACoinBlockFallingAloneHoldsNoShotBack) {
    TestBoard board;
    board.m_oModel.Drop(board.Put(4, 3, 1));
    const struct {
        EGameState state;
        bool enabled;
    } cases[] = {{EGameState::PLAY, true},   {EGameState::SHOOT, true},  {EGameState::MERGE, true},
                 {EGameState::PAUSE, false}, {EGameState::READY, false}, {EGameState::FINISH, false}};
    for (const auto& c : cases) {
        board.m_oModel.SetState(c.state);
        EXPECT_EQ(board.m_oModel.IsEnableShoot(), c.enabled) << static_cast<int>(c.state);
    }
    board.m_oModel.SetState(EGameState::PLAY);
    board.m_oModel.Drop(board.Put(3, 3, 2));
    EXPECT_FALSE(board.m_oModel.IsEnableShoot()) << "a number block falls with it";
}

TEST(BoardModelTest, TheCoinBlockComesEveryThirtySecondsOverTheLowestColumn) {
    TestBoard board;
    for (int col = 0; col < 4; ++col)
        board.Put(col, 0, 2 << col);
    board.m_oModel.PlaceShot(EBlockType::BLOCK_TYPE_Z, {TestBoard::X(2), 20000, 0}); // never lands
    int frames = 0;
    while (board.Count(EBoardEvent::COIN_CREATED) == 0 && frames < 2000) {
        board.Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 1800, 2);
    board.Settle();
    EXPECT_EQ(board.Resting().at({4, 0}), 1) << "the last of the lowest columns";
}

TEST(BoardModelTest, ABlockInTheTopRowOverflowsTheBoard) {
    TestBoard board;
    for (int row = 0; row < 5; ++row)
        board.Put(0, row, row % 2 ? 4 : 8);
    board.Shoot(0, 2);
    board.Frame(); // the landing comes to rest first
    EXPECT_EQ(board.Count(EBoardEvent::OVERFLOW), 1);
    EXPECT_EQ(board.m_oModel.State(), EGameState::PAUSE);
    for (int i = 0; i < 60; ++i)
        board.Frame();
    EXPECT_EQ(board.Count(EBoardEvent::OVERFLOW), 1) << "once, until the hand-over";
}

TEST(BoardModelTest, AContinueTakesRowsThreeToFiveAndTheRestFalls) {
    TestBoard board;
    for (int row = 0; row < 5; ++row)
        board.Put(0, row, row % 2 ? 4 : 8);
    board.Put(1, 3, 1);
    board.Put(2, 2, 16);
    const std::vector<int> taken = board.m_oModel.TakeContinueBlocks();
    ASSERT_EQ(taken.size(), 3u);
    for (int id : taken)
        EXPECT_TRUE(board.m_oModel.Block(id)->m_bIsRemoving);
    board.m_oModel.RemoveBlocks(taken);
    EXPECT_LT(board.m_oModel.CoinBlock(), 0);
    board.Settle();
    EXPECT_EQ(board.Resting(), (Cells{{{0, 0}, 8}, {{0, 1}, 4}, {{0, 2}, 8}, {{2, 0}, 16}}));
}

// Item A takes every resting block of the smallest value, item B the block touched; the
// blocks over the gaps fall.
TEST(BoardModelTest, ItemsTakeTheirBlocksAndTheRestFalls) {
    TestBoard board;
    board.Put(0, 0, 4);
    board.Put(0, 1, 2);
    board.Put(0, 2, 8);
    board.Put(2, 0, 2);
    board.Put(3, 0, 16);
    board.Put(3, 1, 32);
    CBoardModel& model = board.m_oModel;
    ASSERT_EQ(model.FindMinValue(), EBlockType::BLOCK_TYPE_A);
    std::vector<int> taken = model.FindBlocksOfValue(model.FindMinValue());
    EXPECT_EQ(taken.size(), 2u);
    model.MarkRemoving(taken);
    model.RemoveBlocks(taken);
    board.Settle();
    EXPECT_EQ(board.Resting(), (Cells{{{0, 0}, 4}, {{0, 1}, 8}, {{3, 0}, 16}, {{3, 1}, 32}}));
    EXPECT_EQ(board.Count(EBoardEvent::FELL), 1);
    const int touched = model.FindBlockAt({TestBoard::X(3), TestBoard::Y(0) + 40, 0});
    ASSERT_EQ(model.Block(touched)->m_eValue, EBlockType::BLOCK_TYPE_D);
    model.RemoveBlocks({touched});
    board.Settle();
    EXPECT_EQ(board.Resting(), (Cells{{{0, 0}, 4}, {{0, 1}, 8}, {{3, 0}, 32}}));
}

// What a drop would do, asked of the board without changing it.
TEST(BoardModelTest, APredictedDropLeavesTheBoardAsItIs) {
    TestBoard board;
    board.Put(0, 0, 16);
    board.Put(1, 0, 8);
    board.m_oModel.PlaceShot(EBlockType::BLOCK_TYPE_C, {TestBoard::X(2), 760.5f, 0});
    const CBoardModel::STDropOutcome chain = board.m_oModel.PredictDrop(1);
    EXPECT_EQ(chain.m_nScore, 16 + 32);
    EXPECT_EQ(chain.m_nMerges, 2);
    EXPECT_EQ(chain.m_nLandingRow, 1);
    EXPECT_EQ(chain.m_eBelow, EBlockType::BLOCK_TYPE_C);
    EXPECT_FALSE(chain.m_bIsOverflow);
    EXPECT_EQ(board.Resting(), (Cells{{{0, 0}, 16}, {{1, 0}, 8}}));
    EXPECT_EQ(board.m_oModel.Score(), 0);
    const CBoardModel::STDropOutcome floor = board.m_oModel.PredictDrop(4);
    EXPECT_EQ(floor.m_nLandingRow, 0);
    EXPECT_EQ(floor.m_eBelow, EBlockType::NONE);
}

// The shot's sideways sweep at its height: a number block in the way refuses the aim; a
// coin block never stands in the way.
TEST(BoardModelTest, AimingSweepsSideways) {
    TestBoard board;
    for (int row = 0; row < 5; ++row)
        board.Put(1, row, row % 2 ? 4 : 8);
    board.Put(3, 5, 1);
    board.m_oModel.PlaceShot(EBlockType::BLOCK_TYPE_A, {TestBoard::X(2), TestBoard::Y(4), 0});
    EXPECT_FALSE(board.m_oModel.Aim(TestBoard::X(0)));
    EXPECT_FALSE(board.m_oModel.Release()) << "not aimed";
    EXPECT_TRUE(board.m_oModel.Aim(TestBoard::X(4)));
    EXPECT_EQ(board.m_oModel.Block(board.m_oModel.ShotBlock())->m_stPos.x, TestBoard::X(4));
    board.m_oModel.SetState(EGameState::PAUSE);
    EXPECT_FALSE(board.m_oModel.Aim(TestBoard::X(3))) << "no aiming outside play";
}

// A save in the middle of a merge puts its blocks where they stood before the slide, the
// merging block among the falling ones, each on a cell of its own.
TEST(BoardModelTest, ASaveInTheMiddleOfAMergeHoldsTheCellsBeforeTheSlide) {
    TestBoard board;
    const int left = board.Put(0, 0, 8);
    const int upper = board.Put(0, 1, 4);
    const int landed = board.Put(1, 0, 8);
    board.m_oModel.MergeAsLanded(landed);
    for (int i = 0; i < 12; ++i) // inside the slide
        board.Frame();
    ASSERT_NE(board.m_oModel.Block(left)->m_stPos.x, TestBoard::X(0)) << "the neighbour is on its way";
    std::vector<CBoardModel::STLostBlock> lost;
    const CBoardModel::STSavedBoard saved = board.m_oModel.SavedBoard(lost);
    auto cells = [](const std::vector<CBoardModel::STSavedBlock>& a_oList) {
        std::map<int, std::pair<int, int>> out;
        for (const auto& block : a_oList)
            out[block.m_nBlock] = {block.m_nCol, block.m_nRow};
        return out;
    };
    using Map = std::map<int, std::pair<int, int>>;
    EXPECT_EQ(cells(saved.m_oResting), (Map{{left, {0, 0}}, {upper, {0, 1}}}));
    EXPECT_EQ(cells(saved.m_oFalling), (Map{{landed, {1, 0}}}));
    EXPECT_TRUE(lost.empty());
}

TEST(BoardModelTest, ARestoreTakesOnlyRecordsThatFit) {
    CBoardModel model;
    model.SetupFloor(2);
    const float x = TestBoard::X(1), y = TestBoard::Y(2);
    const struct {
        EBlockType value;
        EBlockKinds kind;
        float x, y;
        const char* problem;
    } cases[] = {
        {EBlockType::BLOCK_TYPE_C, EBlockKinds::NORMAL, x, y, nullptr},
        {EBlockType::BLOCK_TYPE_C, EBlockKinds::NORMAL, x + 3, y - 2, "a second block on one cell"},
        {static_cast<EBlockType>(6), EBlockKinds::NORMAL, TestBoard::X(0), y,
         "a number block without a number value"},
        {EBlockType::BLOCK_TYPE_C, EBlockKinds::COIN, TestBoard::X(0), y, "a coin block with a number"},
        {EBlockType::BOARD, EBlockKinds::COIN, TestBoard::X(0), y, nullptr},
        {EBlockType::BOARD, EBlockKinds::COIN, TestBoard::X(2), y, "a second coin block"},
        {EBlockType::BLOCK_TYPE_C, static_cast<EBlockKinds>(7), TestBoard::X(2), y,
         "a block of no known kind"},
        {EBlockType::BLOCK_TYPE_C, EBlockKinds::NORMAL, 20, y, "a block outside the board"},
        {EBlockType::BLOCK_TYPE_C, EBlockKinds::NORMAL, TestBoard::X(2), 900, "a block outside the board"},
    };
    for (const auto& c : cases) {
        const CBoardModel::STRestored restored = model.RestoreBlock(c.value, c.kind, c.x, c.y, false);
        EXPECT_EQ(restored.m_pProblem ? std::string(restored.m_pProblem) : "", c.problem ? c.problem : "")
            << c.x << ", " << c.y;
        EXPECT_EQ(restored.m_nBlock >= 0, c.problem == nullptr);
    }
    model.FinishRestore();
    EXPECT_EQ(model.DropList().size(), 2u) << "both restored blocks hang over a gap";
}

} // namespace
