// The built-in player on the real binary: whole games from a fresh start (agreement,
// title, boost choice, continues, game over) back to the title, the same text for the
// same seed, and a strategy that plays better than chance.
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace kestrova::testing {
namespace {

std::vector<std::string> GameLines(const std::string& a_oText) {
    std::vector<std::string> lines;
    std::istringstream in(a_oText);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("game ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

double MeanScore(const std::string& a_oText) {
    static const std::regex mean("score: mean ([0-9.]+)");
    std::smatch m;
    return std::regex_search(a_oText, m, mean) ? std::stod(m[1]) : -1;
}

TEST(BotTest, PlaysWholeGamesAndRepeatsThemForTheSameSeed) {
    AppRunner first, second;
    const std::vector<std::string> args = {"--bot", "3", "--seed", "1"};
    AppRun a = first.Run(args);
    AppRun b = second.Run(args);
    ASSERT_EQ(a.exitCode, 0) << a.stderrText;
    ASSERT_EQ(b.exitCode, 0) << b.stderrText;
    EXPECT_EQ(a.stdoutText, b.stdoutText);
    const std::vector<std::string> lines = GameLines(a.stdoutText);
    ASSERT_EQ(lines.size(), 3u) << a.stdoutText;
    // The desktop's continue offer is free: each game overflows three times and ends.
    for (const std::string& line : lines)
        EXPECT_NE(line.find("continues 2,"), std::string::npos) << line;
    EXPECT_NE(a.stdoutText.find("summary: 3 games, strategy greedy, seed 1\n"), std::string::npos);
    EXPECT_NE(a.stderrText.find("games per second"), std::string::npos);
    // The run ends back on the title, the last game over and its saved game cleared.
    EXPECT_TRUE(a.state["game"].is_null());
    EXPECT_EQ(a.state["scenes"][0], "01.TitleScene");
    EXPECT_GT(a.state["user"]["BestScore"].get<int>(), 0);
}

TEST(BotTest, GreedyOutscoresRandom) {
    AppRunner greedyApp, randomApp;
    AppRun greedy = greedyApp.Run({"--bot", "2", "--seed", "5"});
    AppRun random = randomApp.Run({"--bot", "2", "--seed", "5", "--bot-strategy", "random"});
    ASSERT_EQ(greedy.exitCode, 0) << greedy.stderrText;
    ASSERT_EQ(random.exitCode, 0) << random.stderrText;
    EXPECT_NE(random.stdoutText.find("strategy random"), std::string::npos);
    EXPECT_GT(MeanScore(greedy.stdoutText), 3 * MeanScore(random.stdoutText))
        << greedy.stdoutText << random.stdoutText;
}

// On the simulated phone the advertisements play out in frames: the player takes the
// boosts, continues and celebration rewards they offer and still finishes its game.
TEST(BotTest, PlaysOnTheSimulatedPhoneThroughItsAdvertisements) {
    AppRunner app;
    AppRun run = app.Run({"--bot", "1", "--seed", "3", "--platform", "android-sim", "--country", "US"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(GameLines(run.stdoutText).size(), 1u) << run.stdoutText;
    // Both boosts, at least one continue and the celebrations of a game that reaches 2048.
    EXPECT_GE(run.state["services"]["adsShown"].get<int>(), 4);
    EXPECT_TRUE(run.state["game"].is_null());
}

TEST(BotTest, UsesTheItemsInStock) {
    AppRunner app;
    std::filesystem::create_directories(SaveDir(app.dataDir()));
    CUserInfo user;
    user.SetIsAgree(true);
    user.SetNumGameItemsA(1);
    user.SetNumGameItemsB(1);
    CInfoFile::Write((SaveDir(app.dataDir()) / "UserInfo.bytes").string(), user);
    AppRun run = app.Run({"--bot", "1", "--seed", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["user"]["NumGameItemsA"], 0);
    EXPECT_EQ(run.state["user"]["NumGameItemsB"], 0);
}

// A run bounded before its games end, and a player that cannot get on (the engine demo
// has no title to start a game from), stop with a message instead of hanging.
TEST(BotTest, StopsWithAMessageWhenItCannotFinish) {
    struct STCase {
        std::vector<std::string> m_oArgs;
        const char* m_pMessage;
        std::size_t m_nPlayed;
    };
    const STCase cases[] = {
        {{"--bot", "1", "--frames", "600"}, "0 of 1 games played when the run ended", 0},
        // The first random game ends about frame 1600, the second about frame 2700.
        {{"--bot", "2", "--bot-strategy", "random", "--frames", "2200"}, "1 of 2 games played", 1},
        {{"--bot", "1", "--scene", "Demo"}, "made no progress for 60 s", 0},
    };
    for (const STCase& c : cases) {
        AppRunner app;
        AppRun run = app.Run(c.m_oArgs);
        EXPECT_EQ(run.exitCode, 1) << c.m_pMessage;
        EXPECT_NE(run.stderrText.find(c.m_pMessage), std::string::npos) << run.stderrText;
        // What was played is still summed up.
        EXPECT_EQ(GameLines(run.stdoutText).size(), c.m_nPlayed) << run.stdoutText;
        EXPECT_EQ(run.stdoutText.find("summary: 1 games") != std::string::npos, c.m_nPlayed == 1);
    }
}

TEST(BotTest, RefusesBadArguments) {
    struct STCase {
        std::vector<std::string> m_oArgs;
        std::string m_oScript;
        const char* m_pMessage;
    };
    const STCase cases[] = {
        {{"--bot", "0"}, "", "--bot: not a game count (1 or more): 0"},
        {{"--bot", "1", "--bot-strategy", "foo"}, "", "--bot-strategy: unknown strategy foo"},
        {{"--bot", "1"}, "quit\n", "--bot and --script both give the input"},
    };
    for (const STCase& c : cases) {
        AppRunner app;
        AppRun run = app.Run(c.m_oArgs, c.m_oScript);
        EXPECT_EQ(run.exitCode, 2) << c.m_pMessage;
        EXPECT_NE(run.stderrText.find(c.m_pMessage), std::string::npos) << run.stderrText;
        EXPECT_TRUE(run.stdoutText.empty());
    }
}

} // namespace
} // namespace kestrova::testing
