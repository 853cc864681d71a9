// The game played by the real binary: new games, aiming, merges, the coin block, and
// games paused mid-move and resumed. A board is set up as a saved game written into the
// run's data folder; the game resumes it through the pause and ready popups.
#include "AppRunner.h"
#include "SavedGame.h"

#include "data/records/CBoardInfo.h"
#include "data/records/CGameInfo.h"
#include "data/records/CUserInfo.h"
#include "data/storage/CInfoFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace kestrova::testing {
namespace {

struct Cell {
    int col, row, value;
    bool coin = false;
};

float ColX(int a_nCol) {
    return 126.0f + 117.0f * a_nCol;
}
float RowY(int a_nRow) {
    return 58.5f + 117.0f * a_nRow;
}

// Writes a saved game: the blocks on the board, the value of the shot to come.
void WriteSavedGame(const AppRunner& a_rApp, const std::vector<Cell>& a_oCells, int a_nStartBlock,
                    int a_nScore = 0, int a_nRetryTimes = 0) {
    const std::string dir = (a_rApp.dataDir() / "Kestrova").string() + "/";
    CBoardInfo board;
    for (const Cell& cell : a_oCells) {
        CBlockInfo info;
        info.SetBlockType(static_cast<EBlockType>(cell.value));
        info.SetBlockKinds(cell.coin ? EBlockKinds::COIN : EBlockKinds::NORMAL);
        info.Pos = {ColX(cell.col), RowY(cell.row), 0};
        board.BlockInfoList.push_back(info);
    }
    board.SetStartBlockType(static_cast<EBlockType>(a_nStartBlock));
    board.Pos = {0, 290, 0};
    CInfoFile::Write(dir + "BoardInfo.bytes", board);
    CGameInfo game;
    game.SetScore(a_nScore);
    game.SetRetryTimes(a_nRetryTimes);
    CInfoFile::Write(dir + "GameInfo.bytes", game);
}

// From a resumed game's pause popup to play.
const std::string kResume =
    "wait-popup PausePopup\nwait 0.6\ntap PausePopup/ContinueBtn\n"
    "wait-popup ReadyPopup\nwait 0.3\ntap ReadyPopup/TouchResponder\nwait-state PLAY\n";
// From a new game's boost choice to play.
const std::string kStart =
    "wait-popup BoostItemPopup\nwait 0.6\ntap BoostItemPopup/StartBtn\nwait-state PLAY\n";

// The board of a dump as (col, row, value) sorted, without the flags.
std::vector<std::tuple<int, int, int>> Board(const nlohmann::json& a_oState) {
    std::vector<std::tuple<int, int, int>> cells;
    for (const auto& b : a_oState["game"]["board"])
        cells.emplace_back(b["col"].get<int>(), b["row"].get<int>(), b["value"].get<int>());
    std::sort(cells.begin(), cells.end());
    return cells;
}

using Cells = std::vector<std::tuple<int, int, int>>;

AppRun Play(const AppRunner& a_rApp, const std::string& a_oScript, int a_nFrames = 3600) {
    WriteAgreedUserIfMissing(a_rApp.dataDir());
    AppRun run =
        a_rApp.Run({"--frames", std::to_string(a_nFrames), "--scene", "02.GameScene"}, a_oScript + "quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.state["game"].is_object()) << run.stderrText;
    return run;
}

TEST(GameScenarioTest, NewGameStartsThroughTheBoostChoice) {
    AppRunner app;
    AppRun run = Play(app, kStart);
    const auto& game = run.state["game"];
    EXPECT_EQ(game["state"], "PLAY");
    EXPECT_EQ(game["shot"]["col"], 2);
    const int shot = game["shot"]["value"];
    EXPECT_TRUE(shot == 2 || shot == 4 || shot == 8 || shot == 16 || shot == 32) << shot;
    EXPECT_TRUE(game["board"].empty());
    EXPECT_EQ(run.state["popups"], nlohmann::json::array());
}

TEST(GameScenarioTest, SeedMakesTheNextBlocksRepeatable) {
    const std::string script =
        kStart + "key 3\nkey Space\nwait 1\nkey 1\nkey Space\nwait 1\nkey 5\nkey Space\nwait 1\n";
    auto values = [&](const char* a_pSeed) {
        AppRunner app;
        WriteAgreedUserIfMissing(app.dataDir());
        AppRun run =
            app.Run({"--frames", "3600", "--scene", "02.GameScene", "--seed", a_pSeed}, script + "quit\n");
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        return std::make_tuple(Board(run.state), run.state["game"]["shot"]["value"].get<int>(),
                               run.state["game"]["next"].get<int>());
    };
    const auto first = values("7");
    EXPECT_EQ(std::get<0>(first).size(), 3u); // three shots in three columns
    EXPECT_EQ(values("7"), first);
}

// A shot that has sunk below the top of a neighbouring column cannot be aimed across it,
// and a release without an aim does nothing; at the launch height the aim passes, and the
// shot's own column always arms it.
TEST(GameScenarioTest, AimingIsRefusedAcrossAHighColumn) {
    struct Case {
        const char* name;
        std::string moves;
        int landingCol; // -1: not released, still sinking in column 2
    };
    const std::vector<Case> cases = {
        {"across at launch height", "key 1\nkey Space\n", 0},
        {"across after sinking", "wait 17\nkey 1\nkey Space\n", -1},
        {"left after sinking", "wait 17\nkey Left\nkey Space\n", -1},
        {"own column after sinking", "wait 17\nkey Left\nkey 3\nkey Space\n", 2},
        {"by touch, across after sinking", "wait 17\ntap-cell 0 5\n", -1},
        {"by touch, own column after sinking", "wait 17\ntap-cell 2 5\n", 2},
    };
    // Column 1 is five blocks high, none equal to its neighbour.
    const std::vector<Cell> column = {{1, 0, 2}, {1, 1, 4}, {1, 2, 2}, {1, 3, 4}, {1, 4, 2}};
    for (const Case& c : cases) {
        AppRunner app;
        WriteSavedGame(app, column, 64);
        AppRun run = Play(app, kResume + c.moves + "wait 1\n");
        Cells expected = {{1, 0, 2}, {1, 1, 4}, {1, 2, 2}, {1, 3, 4}, {1, 4, 2}};
        if (c.landingCol >= 0) expected.emplace_back(c.landingCol, 0, 64);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Board(run.state), expected) << c.name;
        if (c.landingCol < 0) {
            EXPECT_EQ(run.state["game"]["shot"]["col"], 2) << c.name;
            EXPECT_EQ(run.state["game"]["shot"]["value"], 64) << c.name;
        }
    }
}

// The landing block merges with equal blocks on its left, right and below (factors 2, 4,
// 8 for one, two, three neighbours).
TEST(GameScenarioTest, MergesOfALandingBlock) {
    struct Case {
        const char* name;
        std::vector<Cell> board;
        std::string moves;
        Cells expected;
        int score;
    };
    const std::vector<Case> cases = {
        {"left neighbour slides in", {{0, 0, 8}}, "key 2\nkey Space\n", {{1, 0, 16}}, 16},
        {"right neighbour slides in", {{2, 0, 8}}, "key 2\nkey Space\n", {{1, 0, 16}}, 16},
        {"moves down onto the block below", {{1, 0, 8}}, "key 2\nkey Space\n", {{1, 0, 16}}, 16},
        {"three at once, then a fall into the gap",
         {{0, 0, 2}, {0, 1, 8}, {1, 0, 8}, {2, 0, 4}, {2, 1, 8}},
         "key 2\nkey Space\n",
         {{0, 0, 2}, {1, 0, 64}, {2, 0, 4}},
         64},
        {"no equal neighbour",
         {{0, 0, 4}, {1, 0, 2}},
         "key 2\nkey Space\n",
         {{0, 0, 4}, {1, 0, 2}, {1, 1, 8}},
         0},
    };
    for (const Case& c : cases) {
        AppRunner app;
        WriteSavedGame(app, c.board, 8);
        AppRun run = Play(app, kResume + c.moves + "wait 2\n");
        EXPECT_EQ(Board(run.state), c.expected) << c.name;
        EXPECT_EQ(run.state["game"]["score"], c.score) << c.name;
        EXPECT_EQ(run.state["game"]["state"], "PLAY") << c.name;
    }
}

// A merge whose result meets an equal block merges again: the combo counts both.
TEST(GameScenarioTest, ChainedMergesCountOneCombo) {
    AppRunner app;
    WriteSavedGame(app, {{0, 0, 16}, {1, 0, 8}}, 8);
    // The combo ends a second after its last merge; read it before.
    AppRun run = Play(app, kResume + "key 2\nkey Space\nwait 0.9\n");
    EXPECT_EQ(Board(run.state), (Cells{{1, 0, 32}}));
    EXPECT_EQ(run.state["game"]["score"], 16 + 32);
    EXPECT_EQ(run.state["game"]["combo"], 2);
    EXPECT_EQ(run.state["game"]["bestBlockType"], 32);
}

TEST(GameScenarioTest, CoinBlockComesAfterThirtySecondsInTheLastLowestColumn) {
    struct Case {
        const char* name;
        std::vector<Cell> board;
        int coinCol, coinRow;
    };
    const std::vector<Case> cases = {
        {"empty board", {}, 4, 0},
        {"heights 3 1 1 2 1",
         {{0, 0, 2}, {0, 1, 4}, {0, 2, 2}, {1, 0, 4}, {2, 0, 8}, {3, 0, 2}, {3, 1, 8}, {4, 0, 16}},
         4,
         1},
    };
    for (const Case& c : cases) {
        AppRunner app;
        std::string start = kStart;
        if (!c.board.empty()) {
            WriteSavedGame(app, c.board, 64);
            start = kResume;
        }
        AppRun early = Play(app, start + "wait 29\n");
        EXPECT_FALSE(early.state["game"]["special"]) << c.name;
        if (!c.board.empty()) WriteSavedGame(app, c.board, 64);
        AppRun run = Play(app, start + "wait 31\n");
        ASSERT_TRUE(run.state["game"]["special"]) << c.name;
        bool found = false;
        for (const auto& b : run.state["game"]["board"]) {
            if (b["kind"] != "COIN") continue;
            found = true;
            EXPECT_EQ(b["col"], c.coinCol) << c.name;
            EXPECT_EQ(b["row"], c.coinRow) << c.name;
            EXPECT_EQ(b["value"], 1) << c.name;
        }
        EXPECT_TRUE(found) << c.name;
    }
}

TEST(GameScenarioTest, ShotCollectsTheCoinBlockAndLandsUnderIt) {
    AppRunner app;
    AppRun run = Play(app, kStart + "wait 31\nkey 5\nkey Space\nwait 1\n");
    const auto& game = run.state["game"];
    EXPECT_FALSE(game["special"]);
    EXPECT_EQ(game["numCoins"], 10); // NUM_COINS of the value table
    EXPECT_EQ(run.state["user"]["NumCoins"], 10);
    ASSERT_EQ(game["board"].size(), 1u);
    EXPECT_EQ(game["board"][0]["col"], 4);
    EXPECT_EQ(game["board"][0]["row"], 0);
    EXPECT_EQ(game["board"][0]["kind"], "NORMAL");
}

// A game paused in the middle of a move and resumed ends at rest with every block and
// the score it would have had without the pause.
TEST(GameScenarioTest, PausedMidMoveResumesToTheSameBoard) {
    struct Case {
        const char* name;
        std::string untilPause; // after the release
        const char* moving;     // what the dump shows moving at the pause ("" for the shot)
    };
    const std::vector<Case> cases = {
        {"shot in flight", "wait 0.05\n", ""},
        {"merge running", "wait-state MERGE\nwait 0.1\n", "merging"},
        {"block falling", "wait-state MERGE\nwait 0.37\n", "falling"},
    };
    // The landing 8 merges with the 8 on its left; the 4 resting on that one then falls.
    const std::vector<Cell> board = {{0, 0, 8}, {0, 1, 4}, {2, 0, 2}};
    AppRunner reference;
    WriteSavedGame(reference, board, 8);
    AppRun whole = Play(reference, kResume + "key 2\nkey Space\nwait 2\n");
    const Cells expected = {{0, 0, 4}, {1, 0, 16}, {2, 0, 2}};
    ASSERT_EQ(Board(whole.state), expected);
    ASSERT_EQ(whole.state["game"]["score"], 16);

    for (const Case& c : cases) {
        AppRunner app;
        WriteSavedGame(app, board, 8);
        AppRun paused = Play(app, kResume + "key 2\nkey Space\n" + c.untilPause + "pause\n");
        const auto& game = paused.state["game"];
        if (*c.moving) {
            bool moving = false;
            for (const auto& b : game["board"])
                moving = moving || b[c.moving].get<bool>();
            EXPECT_TRUE(moving) << c.name << ": " << game.dump();
        } else {
            EXPECT_EQ(game["state"], "SHOOT") << c.name;
        }
        // The next run takes the saved game over; a released shot comes back as the shot.
        const std::string again = *c.moving ? "wait 2\n" : "key 2\nkey Space\nwait 2\n";
        AppRun resumed = Play(app, kResume + again);
        EXPECT_EQ(Board(resumed.state), expected) << c.name;
        EXPECT_EQ(resumed.state["game"]["score"], 16) << c.name;
        EXPECT_EQ(resumed.state["game"]["state"], "PLAY") << c.name;
    }
}

// Saved records are outside input: what is no block, off the board or a second block on
// a cell is dropped with a warning; the rest of the game comes back.
TEST(GameScenarioTest, RestoredBoardKeepsOnlyValidBlocks) {
    AppRunner app;
    WriteSavedGame(app,
                   {{0, 0, 8},
                    {1, 0, 3},
                    {0, 0, 16},
                    {2, 0, 1, true},
                    {3, 0, 1, true},
                    {4, 0, 4, true},
                    {4, 9, 2},
                    {4, 0, 32}},
                   100, 250, 7);
    // The dropped blocks leave the record as well: at the first rest it matches the board.
    WriteAgreedUserIfMissing(app.dataDir());
    AppRun run = app.Run({"--frames", "3600", "--scene", "02.GameScene", "--check-invariants"},
                         kResume + "wait 1\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(Board(run.state), (Cells{{0, 0, 8}, {2, 0, 1}, {4, 0, 32}}));
    EXPECT_EQ(run.state["game"]["score"], 250);
    EXPECT_EQ(run.state["game"]["retryTimes"], 0);
    EXPECT_TRUE(run.state["game"]["special"]);
    EXPECT_NE(run.state["game"]["shot"]["value"], 100); // no block value: drawn anew
    for (const char* warning : {"without a number value", "second block on one cell", "second coin block",
                                "coin block with a number", "outside the board", "RetryTimes"})
        EXPECT_NE(run.stderrText.find(warning), std::string::npos) << warning << "\n" << run.stderrText;
}

} // namespace
} // namespace kestrova::testing
