// The popups of a game, played on the real binary: the boost choice, the continue offer
// and its removal up to the game over, the celebration, the pause menu and a resumed
// game's pause and ready popups.
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrova::testing {
namespace {

const std::vector<std::string> kGame = {"--frames", "3600", "--scene", "02.GameScene", "--seed", "7"};

// Continue a resumed game from its pause popup and through the ready popup.
const std::string kResume = "wait-popup PausePopup\n"
                            "wait 0.5\n"
                            "tap PausePopup/ContinueBtn\n"
                            "wait-popup ReadyPopup\n"
                            "wait 0.2\n"
                            "tap ReadyPopup/TouchResponder\n"
                            "wait-state PLAY\n";

// A game run of a player who agreed at an earlier start.
AppRun RunGame(const AppRunner& a_rApp, const std::string& a_oScript) {
    WriteAgreedUserIfMissing(a_rApp.dataDir());
    return a_rApp.Run(kGame, a_oScript);
}

bool HasPopup(const AppRun& a_oRun, const std::string& a_oName) {
    const auto& popups = a_oRun.state["popups"];
    return std::find(popups.begin(), popups.end(), a_oName) != popups.end();
}

int HighestRow(const AppRun& a_oRun) {
    int row = -1;
    for (const auto& block : a_oRun.state["game"]["board"])
        row = std::max(row, block["row"].get<int>());
    return row;
}

TEST(GamePopupsTest, NewGameStartsThroughTheBoostChoice) {
    AppRunner app;
    WriteUser(app.dataDir(), 1000);
    AppRun run = RunGame(app, "wait-popup BoostItemPopup\n"
                              "wait 0.6\n"
                              "tap BoostItemAUI/CoinBtn\n"
                              "wait 0.3\n"
                              "tap BoostItemPopup/StartBtn\n"
                              "wait 2.5\n"
                              "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto& game = run.state["game"];
    EXPECT_EQ(game["state"], "PLAY");
    EXPECT_EQ(game["shot"]["value"], 512); // boost A: the first block is a 512 ...
    EXPECT_EQ(game["bestBlockType"], 512); // ... and counts as the best block
    EXPECT_EQ(run.state["user"]["NumCoins"], 600);
    EXPECT_FALSE(HasPopup(run, "BoostItemPopup"));
}

TEST(GamePopupsTest, BothBoostsPresentOneAfterTheOtherAndThenPlay) {
    AppRunner app;
    WriteUser(app.dataDir(), 1000);
    const std::string buy = "wait-popup BoostItemPopup\n"
                            "wait 0.6\n"
                            "tap BoostItemAUI/CoinBtn\n"
                            "tap BoostItemBUI/CoinBtn\n"
                            "wait 0.3\n"
                            "tap BoostItemPopup/StartBtn\n";
    // Boost A takes 1.25 s (0.25 + 0.25 + 0.25 + 0.5), boost B 0.5 s after it.
    AppRun during = RunGame(app, buy + "wait 1.2\nquit\n");
    ASSERT_EQ(during.exitCode, 0) << during.stderrText;
    EXPECT_EQ(during.state["game"]["state"], "PAUSE");
    WriteUser(app.dataDir(), 1000);
    AppRun after = RunGame(app, buy + "wait 2.5\nquit\n");
    ASSERT_EQ(after.exitCode, 0) << after.stderrText;
    EXPECT_EQ(after.state["game"]["state"], "PLAY");
    EXPECT_EQ(after.state["game"]["shot"]["value"], 512);
    EXPECT_EQ(after.state["user"]["NumCoins"], 400);
}

TEST(GamePopupsTest, NewGameWithoutBoostsRunsAtOnce) {
    AppRunner app;
    AppRun run =
        RunGame(app, "wait-popup BoostItemPopup\nwait 0.6\ntap BoostItemPopup/StartBtn\nwait 0.5\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["game"]["state"], "PLAY");
    EXPECT_LE(run.state["game"]["shot"]["value"].get<int>(), 32);
    EXPECT_EQ(run.state["user"]["NumCoins"], 0);
}

TEST(GamePopupsTest, OverflowsContinueTwiceAndThenEndTheGameWithTheBonus) {
    AppRunner app;
    WriteUser(app.dataDir(), 1000, 500);
    const std::string overflow = kResume + "key 3\nkey Space\nwait-popup RetryPopup\nwait 0.6\n";

    // First overflow: both continues left; coins buy the first one.
    WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A);
    AppRun first = RunGame(app, overflow + "tap RetryPopup/CoinBtn\nwait 1.5\nwait-state PLAY\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_EQ(first.state["game"]["state"], "PLAY");
    EXPECT_EQ(first.state["game"]["retryTimes"], 1);
    EXPECT_EQ(first.state["game"]["score"], 1000); // a continue changes no score
    EXPECT_EQ(first.state["user"]["NumCoins"], 700);
    EXPECT_EQ(HighestRow(first), 2); // rows 3 to 5 are gone, rows 0 to 2 stay
    EXPECT_EQ(first.state["game"]["board"].size(), 15u);
    // The game was saved after the continue, with the continue counted.
    auto saved = ReadGame(app.dataDir());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->RetryTimes(), 1);

    // Second overflow: one heart left; the advertisement (free on the desktop) continues.
    WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A, saved);
    AppRun second = RunGame(app, overflow + "tap RetryPopup/AdsBtn\nwait 1.5\nwait-state PLAY\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_EQ(second.state["game"]["retryTimes"], 2);
    EXPECT_EQ(second.state["user"]["NumCoins"], 700);
    saved = ReadGame(app.dataDir());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->RetryTimes(), 2);

    // Third overflow: no offer, the game is over and pays score / BONUS_COIN_BASIS.
    WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A, saved);
    AppRun last = RunGame(app, kResume + "key 3\nkey Space\nwait-popup GameOverPopup\nwait 1.5\nquit\n");
    ASSERT_EQ(last.exitCode, 0) << last.stderrText;
    EXPECT_EQ(last.state["game"]["state"], "FINISH");
    EXPECT_FALSE(HasPopup(last, "RetryPopup"));
    EXPECT_EQ(last.state["user"]["NumCoins"], 705);
    auto board = ReadBoard(app.dataDir());
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->BlockInfoList.empty()); // the next start is a new game
}

// On a phone the continue's advertisement is a real one: watched to its reward it continues
// the game, closed early it declines the offer; the analytics events follow the choice.
TEST(GamePopupsTest, PhoneAdvertisementContinuesOnlyWhenItRewards) {
    struct STCase {
        const char* m_pAds;
        const char* m_pState;
        int m_nRetryTimes;
        std::vector<std::string> m_oChoices;
        int m_nRewarded;
    };
    const STCase cases[] = {
        {"fill", "PLAY", 1, {"reward"}, 1},
        {"noreward", "FINISH", 0, {"reward", "nothanks"}, 0},
    };
    for (const STCase& c : cases) {
        SCOPED_TRACE(c.m_pAds);
        AppRunner app;
        WriteUser(app.dataDir(), 0);
        WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A);
        AppRun run =
            app.Run({"--frames", "4800", "--platform", "android-sim", "--country", "US", "--ads", c.m_pAds},
                    "wait-scene 02.GameScene\n" + kResume +
                        "key 3\nkey Space\nwait-popup RetryPopup\nwait 0.6\n"
                        "tap RetryPopup/AdsBtn\nwait 3\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(run.state["game"]["state"], c.m_pState);
        EXPECT_EQ(run.state["game"]["retryTimes"], c.m_nRetryTimes);
        std::vector<std::string> choices;
        int offers = 0, rewarded = 0;
        for (const auto& e : run.state["services"]["events"]) {
            if (e["name"] == "c_scene_continue") choices.push_back(e["params"]["option2"]);
            if (e["name"] == "i_scene_continue") {
                ++offers;
                EXPECT_EQ(e["params"]["option4"], "1"); // the first continue on offer
            }
            if (e["name"] == "c_ad_reward") ++rewarded;
        }
        EXPECT_EQ(offers, 1);
        EXPECT_EQ(choices, c.m_oChoices);
        EXPECT_EQ(rewarded, c.m_nRewarded);
    }
}

// The game scene reports its opening and the start of play.
TEST(GamePopupsTest, PhoneGameLogsItsStartOfPlay) {
    AppRunner app;
    WriteUser(app.dataDir(), 40);
    WriteSavedGame(app.dataDir(), {{0, 0, EBlockType::BLOCK_TYPE_B}}, EBlockType::BLOCK_TYPE_D);
    AppRun run = app.Run({"--frames", "3600", "--platform", "android-sim", "--country", "US"},
                         "wait-scene 02.GameScene\n" + kResume + "wait 0.3\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::string> scenes, plays;
    for (const auto& e : run.state["services"]["events"]) {
        if (e["name"] == "i_scene") scenes.push_back(e["params"]["option2"]);
        if (e["name"] == "i_scene_play") plays.push_back(e["params"]["option2"]);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"01.TitleScene", "02.GameScene"}));
    EXPECT_EQ(plays, std::vector<std::string>{"40"});
}

// The pause popups carry the shared menu row: its exit leaves a running game for the
// title, paying the game's bonus, reporting the result and dropping the saved game.
TEST(GamePopupsTest, PhoneExitFromThePauseScreensPaysTheBonusAndDropsTheGame) {
    const std::string pauseMenu = kResume + "wait 0.3\nback\nwait-popup PauseMenuPopup\nwait 0.6\n"
                                            "tap PauseMenuPopup/ExitBtn\n";
    const std::string pausePopup = "wait-popup PausePopup\nwait 0.6\ntap PausePopup/ExitBtn\n";
    for (const std::string& exit : {pausePopup, pauseMenu}) {
        AppRunner app;
        WriteUser(app.dataDir(), 40);
        WriteSavedGame(app.dataDir(), {{0, 0, EBlockType::BLOCK_TYPE_B}}, EBlockType::BLOCK_TYPE_D);
        AppRun run =
            app.Run({"--frames", "3600", "--platform", "android-sim", "--country", "US"},
                    "wait-scene 02.GameScene\n" + exit + "wait-scene 01.TitleScene\nwait 0.5\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(run.state["user"]["NumCoins"], 45); // 1000 / BONUS_COIN_BASIS
        std::vector<std::string> clicks;
        int results = 0;
        for (const auto& e : run.state["services"]["events"]) {
            if (e["name"] == "c_scene_play") clicks.push_back(e["params"]["option3"]);
            if (e["name"] == "i_scene_result") ++results;
        }
        EXPECT_EQ(clicks.back(), "home");
        EXPECT_EQ(results, 1);
        auto board = ReadBoard(app.dataDir());
        ASSERT_TRUE(board);
        EXPECT_TRUE(board->BlockInfoList.empty());
    }
}

TEST(GamePopupsTest, DecliningTheOfferEndsTheGame) {
    AppRunner app;
    WriteUser(app.dataDir(), 0);
    WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A);
    // Nobody touches the offer: it counts down and declines about 6 s after it opened.
    AppRun run = RunGame(app, kResume + "key 3\nkey Space\nwait-popup RetryPopup\nwait 5.5\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(HasPopup(run, "RetryPopup"));
    EXPECT_EQ(run.state["game"]["state"], "PAUSE");
    WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A);
    AppRun late = RunGame(app, kResume + "key 3\nkey Space\nwait-popup RetryPopup\nwait 6.6\nquit\n");
    ASSERT_EQ(late.exitCode, 0) << late.stderrText;
    EXPECT_EQ(late.state["game"]["state"], "FINISH");
    EXPECT_TRUE(HasPopup(late, "GameOverPopup"));
    EXPECT_EQ(late.state["user"]["NumCoins"], 5);
}

TEST(GamePopupsTest, CelebrationAtTheFirst512AndNotAgainWithinItsQuietTime) {
    AppRunner app;
    WriteUser(app.dataDir(), 0, 0, EBlockType::BLOCK_TYPE_H);
    // The 256 shot lands on the 256 in column 2 and makes 512, which then meets the 512
    // beside it and makes 1024 while the quiet time runs.
    WriteSavedGame(app.dataDir(),
                   {{2, 0, EBlockType::BLOCK_TYPE_H},
                    {1, 0, EBlockType::BLOCK_TYPE_I},
                    {4, 0, EBlockType::BLOCK_TYPE_B}},
                   EBlockType::BLOCK_TYPE_H);
    AppRun run = RunGame(app, kResume + "key 3\nkey Space\n"
                                        "wait-popup CelebrationPopup\n"
                                        "wait 1.2\n"
                                        "tap CelebrationPopup/GetBtn\n"
                                        "wait-popup ReadyPopup\n"
                                        "wait 0.5\n"
                                        "tap ReadyPopup/TouchResponder\n"
                                        "wait 2\n"
                                        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["user"]["NumCoins"], 1);
    EXPECT_EQ(run.state["game"]["bestBlockType"], 1024); // made within the quiet time: no second one
    EXPECT_FALSE(HasPopup(run, "CelebrationPopup"));
    EXPECT_EQ(run.state["game"]["state"], "PLAY");
}

// The celebration blocks touches until it is gone: a tap while it scales away is
// swallowed, and the ready popup under it takes the next one once it is destroyed.
TEST(GamePopupsTest, TheReadyPopupTakesATapOnlyOnceTheCelebrationIsGone) {
    for (const bool isLater : {false, true}) {
        SCOPED_TRACE(isLater);
        AppRunner app;
        WriteUser(app.dataDir(), 0, 0, EBlockType::BLOCK_TYPE_H);
        WriteSavedGame(app.dataDir(), {{2, 0, EBlockType::BLOCK_TYPE_H}, {4, 0, EBlockType::BLOCK_TYPE_B}},
                       EBlockType::BLOCK_TYPE_H);
        AppRun run = RunGame(app, kResume +
                                      "key 3\nkey Space\nwait-popup CelebrationPopup\nwait 1.2\n"
                                      "tap CelebrationPopup/GetBtn\nwait-popup ReadyPopup\n" +
                                      (isLater ? "wait 0.5\n" : "") + "tap 360 640\nwait 0.1\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(HasPopup(run, "ReadyPopup"), !isLater);
        EXPECT_EQ(run.state["timeScale"], isLater ? 1 : 0); // the ready popup holds the game
    }
}

TEST(GamePopupsTest, BackKeyOpensThePauseMenuAndClosesItAgain) {
    AppRunner app;
    const std::string start =
        "wait-popup BoostItemPopup\nwait 0.6\ntap BoostItemPopup/StartBtn\nwait-state PLAY\n";
    AppRun open = RunGame(app, start + "back\nwait-popup PauseMenuPopup\nwait 0.5\nquit\n");
    ASSERT_EQ(open.exitCode, 0) << open.stderrText;
    EXPECT_TRUE(HasPopup(open, "PauseMenuPopup"));
    EXPECT_EQ(open.state["timeScale"], 0);

    AppRun closed = RunGame(app, start + "back\nwait-popup PauseMenuPopup\nwait 0.5\nback\nwait 0.5\nquit\n");
    ASSERT_EQ(closed.exitCode, 0) << closed.stderrText;
    EXPECT_FALSE(HasPopup(closed, "PauseMenuPopup"));
    EXPECT_EQ(closed.state["game"]["state"], "PLAY");
    EXPECT_EQ(closed.state["timeScale"], 1);
}

TEST(GamePopupsTest, ResumedGameWaitsOnItsPausePopupThenTheReadyPopup) {
    AppRunner app;
    WriteSavedGame(app.dataDir(), {{0, 0, EBlockType::BLOCK_TYPE_B}, {3, 0, EBlockType::BLOCK_TYPE_C}},
                   EBlockType::BLOCK_TYPE_D);
    AppRun waiting = RunGame(app, "wait-popup PausePopup\nwait 1\nquit\n");
    ASSERT_EQ(waiting.exitCode, 0) << waiting.stderrText;
    EXPECT_EQ(waiting.state["game"]["state"], "READY");
    EXPECT_EQ(waiting.state["game"]["board"].size(), 2u);

    WriteSavedGame(app.dataDir(), {{0, 0, EBlockType::BLOCK_TYPE_B}, {3, 0, EBlockType::BLOCK_TYPE_C}},
                   EBlockType::BLOCK_TYPE_D);
    AppRun ready = RunGame(app, "wait-popup PausePopup\nwait 0.5\ntap PausePopup/ContinueBtn\n"
                                "wait-popup ReadyPopup\nwait 0.5\nquit\n");
    ASSERT_EQ(ready.exitCode, 0) << ready.stderrText;
    EXPECT_TRUE(HasPopup(ready, "ReadyPopup"));
    EXPECT_FALSE(HasPopup(ready, "PausePopup"));
    EXPECT_EQ(ready.state["game"]["state"], "READY");

    WriteSavedGame(app.dataDir(), {{0, 0, EBlockType::BLOCK_TYPE_B}, {3, 0, EBlockType::BLOCK_TYPE_C}},
                   EBlockType::BLOCK_TYPE_D);
    AppRun play = RunGame(app, kResume + "wait 0.5\nquit\n");
    ASSERT_EQ(play.exitCode, 0) << play.stderrText;
    EXPECT_EQ(play.state["game"]["state"], "PLAY");
    EXPECT_EQ(play.state["game"]["shot"]["value"], 16);
    EXPECT_TRUE(play.state["popups"].empty());
}

TEST(GamePopupsTest, ApplicationPauseDuringPlayOnlyAsksToContinue) {
    AppRunner app;
    AppRun run =
        RunGame(app, "wait-popup BoostItemPopup\nwait 0.6\ntap BoostItemPopup/StartBtn\nwait-state PLAY\n"
                     "pause\nresume\nwait-popup PausePopup\nwait 0.5\ntap PausePopup/ContinueBtn\n"
                     "wait 0.5\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.state["popups"].empty());
    EXPECT_EQ(run.state["game"]["state"], "PLAY");
}

// The continue offer and the game over keep the screen: neither the application's pause
// nor the back key opens a pause popup over them.
TEST(GamePopupsTest, NoPausePopupOverTheContinueOfferOrTheGameOver) {
    const std::string pauseAndBack = "pause\nresume\nwait 0.5\nback\nwait 0.5\nquit\n";
    struct Case {
        const char* wait;
        const char* popup;
    };
    for (const Case& c : {Case{"wait-popup RetryPopup\nwait 0.5\n", "RetryPopup"},
                          Case{"wait-popup RetryPopup\ntap RetryPopup/CancelText\nwait-popup GameOverPopup\n"
                               "wait 0.5\n",
                               "GameOverPopup"}}) {
        SCOPED_TRACE(c.popup);
        AppRunner app;
        WriteUser(app.dataDir(), 0);
        WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A);
        AppRun run = RunGame(app, kResume + "key 3\nkey Space\n" + c.wait + pauseAndBack);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(run.state["popups"], nlohmann::json::array({c.popup}));
    }
}

// Sharing a result gives a link the player's platform can follow: the store on a phone,
// the game's page on the desktop.
TEST(GamePopupsTest, TheSharedResultLinksWhereThePlatformGetsTheGame) {
    for (const auto& [platform, link] :
         {std::pair{"desktop", "https://kestrova.example/"},
          std::pair{"android-sim", "https://play.google.com/store/apps/details"}}) {
        SCOPED_TRACE(platform);
        AppRunner app;
        WriteAgreedUserIfMissing(app.dataDir());
        WriteUser(app.dataDir(), 0);
        WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A);
        std::vector<std::string> args = kGame;
        args.insert(args.end(), {"--platform", platform});
        AppRun run = app.Run(
            args, kResume + "key 3\nkey Space\nwait-popup RetryPopup\ntap RetryPopup/CancelText\n"
                            "wait-popup GameOverPopup\nwait 1\ntap GameOverPopup/ShareBtn\nwait 0.5\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto& shared = run.state["services"]["shared"];
        ASSERT_EQ(shared.size(), 1u) << shared;
        EXPECT_NE(shared[0].get<std::string>().find(link), std::string::npos) << shared[0];
    }
}

} // namespace
} // namespace kestrova::testing
