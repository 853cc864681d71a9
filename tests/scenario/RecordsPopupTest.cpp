// The ranking button where there is no leaderboard: the records popup lists what the
// games the built-in player played left in the records and the game history.
#include "AppRunner.h"

#include <gtest/gtest.h>

#include <regex>

namespace kestrova::testing {
namespace {

using nlohmann::json;

const std::string OPEN_RECORDS = "wait-scene 01.TitleScene\nwait 0.5\ntap RankingBtn\n"
                                 "wait-popup RecordsPopup\nwait 0.5\n";

// {"score", "bestBlock"} of each "game N: score S, best block B, ..." line, newest first,
// and the sum of their play times.
json BotGames(const std::string& a_oText, double& a_rPlayTime) {
    static const std::regex line("game [0-9]+: score ([0-9]+), best block ([0-9]+),.* play time ([0-9.]+) s");
    json games = json::array();
    a_rPlayTime = 0;
    for (std::sregex_iterator it(a_oText.begin(), a_oText.end(), line), end; it != end; ++it) {
        games.insert(games.begin(), json{{"score", (*it)[1].str()}, {"bestBlock", (*it)[2].str()}});
        a_rPlayTime += std::stod((*it)[3].str());
    }
    return games;
}

double Seconds(const std::string& a_oText) {
    static const std::regex hms("([0-9]+):([0-5][0-9]):([0-5][0-9])");
    std::smatch m;
    if (!std::regex_match(a_oText, m, hms)) return -1;
    return std::stod(m[1]) * 3600 + std::stod(m[2]) * 60 + std::stod(m[3]);
}

TEST(RecordsPopupTest, ShowsTheBotsGamesNewestFirstWithTheRecords) {
    AppRunner app;
    AppRun empty = app.Run({"--frames", "1500"}, "wait-popup AgreePopup\nwait 0.5\ntap AgreeBtn\n"
                                                 "tap AgreeBtn#2\n" +
                                                     OPEN_RECORDS + "quit\n");
    ASSERT_EQ(empty.exitCode, 0) << empty.stderrText;
    EXPECT_EQ(empty.state["popups"], json::array({"RecordsPopup"}));
    EXPECT_EQ(empty.state["records"], (json{{"bestScore", "0"},
                                            {"bestBlock", "-"},
                                            {"gamesPlayed", "0"},
                                            {"playTime", "0:00:00"},
                                            {"games", json::array()},
                                            {"noGamesShown", true}}));

    AppRun bot = app.Run({"--bot", "3", "--seed", "1"});
    ASSERT_EQ(bot.exitCode, 0) << bot.stderrText;
    double playTime = 0;
    const json games = BotGames(bot.stdoutText, playTime);
    ASSERT_EQ(games.size(), 3u) << bot.stdoutText;

    AppRun run = app.Run({"--frames", "1500"}, OPEN_RECORDS + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const json& shown = run.state["records"];
    EXPECT_EQ(shown["games"], games);
    EXPECT_EQ(shown["noGamesShown"], false);
    EXPECT_EQ(shown["gamesPlayed"], "3");
    EXPECT_EQ(shown["bestScore"], std::to_string(bot.state["user"]["BestScore"].get<int>()));
    std::string bestBlock = "0";
    for (const json& g : games)
        if (std::stoi(g["bestBlock"].get<std::string>()) > std::stoi(bestBlock)) bestBlock = g["bestBlock"];
    EXPECT_EQ(shown["bestBlock"], bestBlock);
    // The user record counts every frame of play, the bot each game from its last continue.
    EXPECT_GE(Seconds(shown["playTime"]), std::floor(playTime) - 1) << shown["playTime"];
}

} // namespace
} // namespace kestrova::testing
