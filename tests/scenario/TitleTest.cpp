// The title and its overlay through the real binary: the start button, the back key,
// the resume of a saved game, the menu's support mail, the language popup and the
// update offer.
#include "AppRunner.h"

#include "data/codec/CMessagePackRegister.h"
#include "data/records/CBoardInfo.h"
#include "data/storage/CInfoFile.h"
#include "data/storage/CSaveQueue.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

using nlohmann::json;

// Each script is put together from this opening, which brings the run to the title, and the steps
// of one test. Most runs use the simulated phone set to US, where no agreement stands in the way.
// The results are read from the state: open popups, the scene list, logged events and opened
// addresses. Tests that call Run twice on one AppRunner do so to see what the first run saved.
const std::string TO_TITLE = "wait-scene 01.TitleScene\nwait 0.5\n";
// Goes after TO_TITLE, since the setting button belongs to the title. It leaves the language popup
// open for the next step.
const std::string OPEN_LANGUAGE_POPUP =
    "tap SettingBtn\nwait 0.5\ntap LanguageBtn\nwait-popup LanguagePopup\nwait 0.5\n";
const std::vector<std::string> PHONE = {"--frames", "1500", "--platform", "android-sim", "--country", "US"};

// Takes the arguments by value, so the shared PHONE list stays unchanged: its 6 strings plus
// "--store-version" and "7" give a new list of 8.
std::vector<std::string> With(std::vector<std::string> a_oArgs, std::initializer_list<std::string> a_oMore) {
    a_oArgs.insert(a_oArgs.end(), a_oMore);
    return a_oArgs;
}

bool HasEvent(const json& a_oState, const std::string& a_oName, const std::string& a_oOption2) {
    const json& events = a_oState["services"]["events"];
    // The parameters are looked at only once the name matches. An event without option2 counts as
    // having an empty one, so it neither throws nor matches a real value.
    return std::any_of(events.begin(), events.end(), [&](const json& e) {
        return e["name"] == a_oName && e["params"].value("option2", "") == a_oOption2;
    });
}

bool GameSceneExists() {
    return std::filesystem::exists(KESTROVA_SOURCE_DIR "/assets/Scenes/02.GameScene.json");
}

// The game scene was asked for: loaded once it exists, refused by the engine before.
void ExpectGameSceneAsked(const AppRun& a_oRun) {
    // The searched text includes the quotation marks, so a longer scene name that merely contains
    // this one does not match.
    if (GameSceneExists())
        EXPECT_EQ(a_oRun.state["scenes"][0], "02.GameScene");
    else
        EXPECT_NE(a_oRun.stderrText.find("\"02.GameScene\""), std::string::npos) << a_oRun.stderrText;
}

TEST(TitleTest, StartButtonLogsThePlayClickAndAsksForTheGameScene) {
    AppRunner app;
    AppRun run = app.Run(PHONE, TO_TITLE + "tap StartBtn\nwait 0.5\nquit\n");
    // Only a written state is required, not an exit code, so that the test holds both with and
    // without the game scene.
    ASSERT_TRUE(run.state.is_object()) << run.stderrText;
    EXPECT_TRUE(HasEvent(run.state, "c_scene_home", "play"));
    ExpectGameSceneAsked(run);
}

// Cancel must close the popup and leave the title in place. OK must end the run by itself.
TEST(TitleTest, BackKeyAsksAndOkSavesTheFourRecordsAndQuits) {
    AppRunner app;
    AppRun cancel =
        app.Run(PHONE, TO_TITLE + "back\nwait-popup AlertPopup\nwait 0.5\ntap CancelBtn\nwait 0.5\nquit\n");
    ASSERT_EQ(cancel.exitCode, 0) << cancel.stderrText;
    EXPECT_TRUE(cancel.state["popups"].empty());
    EXPECT_EQ(cancel.state["scenes"][0], "01.TitleScene");

    const auto dir = app.dataDir() / "Kestrova";
    // Removed between the runs, so finding the two files afterwards proves that the OK run wrote
    // them.
    std::filesystem::remove(dir / "GameInfo.bytes");
    std::filesystem::remove(dir / "BoardInfo.bytes");
    // The script has no quit line: if OK did not end the game, the run would go on to frame 1500.
    AppRun ok = app.Run(PHONE, TO_TITLE + "back\nwait-popup AlertPopup\nwait 0.5\ntap OKBtn\n");
    ASSERT_EQ(ok.exitCode, 0) << ok.stderrText;
    EXPECT_LT(ok.state["frame"].get<int>(), 1500); // quit long before the bound
    for (const char* file : {"AppInfo.bytes", "UserInfo.bytes", "GameInfo.bytes", "BoardInfo.bytes"})
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
}

// The saved game is made in the test's own process and written where the launched binary will look
// for it. One normal block on the board is enough to count as a game to resume.
TEST(TitleTest, FirstVisitWithASavedGameJumpsIntoIt) {
    AppRunner app;
    CMessagePackRegister::RegisterMessagePack();
    CBoardInfo board;
    CBlockInfo block;
    block.SetBlockType(EBlockType::BLOCK_TYPE_C);
    block.SetBlockKinds(EBlockKinds::NORMAL);
    board.BlockInfoList.push_back(block);
    CInfoFile::Write((app.dataDir() / "Kestrova" / "BoardInfo.bytes").string(), board);
    CSaveQueue::Instance().Flush(); // the write may run on a worker: let it land first
    // Does not wait for the title, which is left at once for the game. The 9 s are about 540
    // frames, well within the bound of 1500.
    AppRun run = app.Run(PHONE, "wait 9\nquit\n");
    ASSERT_TRUE(run.state.is_object()) << run.stderrText;
    EXPECT_EQ(run.state["user"]["SumSessions"], 1); // counted before the jump
    ExpectGameSceneAsked(run);
}

TEST(TitleTest, SupportButtonOpensAMailWithTheProductAndVersion) {
    AppRunner app;
    AppRun run = app.Run(PHONE, TO_TITLE + "tap SupportBtn\nwait 0.2\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // In the subject %5B and %5D are square brackets and %20 is a space, so it reads as product
    // and version in brackets with a space after them; the body is left empty.
    EXPECT_EQ(run.state["services"]["openedUrls"],
              json::array({"mailto:support@kestrova.example?subject=%5BKestrova%20-%20v1.0.0%5D%20&body="}));
    EXPECT_TRUE(HasEvent(run.state, "c_scene_home", "email"));
}

// Where there is no leaderboard (the desktop) the player's own records open instead.
TEST(TitleTest, RankingButtonShowsTheLeaderboardOnThePhoneAndTheRecordsElsewhere) {
    AppRunner app;
    AppRun phone = app.Run(PHONE, TO_TITLE + "tap RankingBtn\nwait-popup ToastPopup\nquit\n");
    ASSERT_EQ(phone.exitCode, 0) << phone.stderrText;
    EXPECT_TRUE(HasEvent(phone.state, "c_scene_home", "leaderboard"));
    const json& last = phone.state["services"]["events"].back();
    EXPECT_EQ(last["service"], "leaderboard");
    EXPECT_EQ(last["name"], "ShowLeaderboard");

    AppRunner desktop;
    AppRun run =
        desktop.Run({"--frames", "1500"}, "wait-popup AgreePopup\nwait 0.5\ntap AgreeBtn\ntap AgreeBtn#2\n" +
                                              TO_TITLE + "tap RankingBtn\nwait 0.5\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(HasEvent(run.state, "c_scene_home", "leaderboard"));
    for (const json& e : run.state["services"]["events"])
        EXPECT_NE(e["service"], "leaderboard") << e.dump();
    EXPECT_EQ(run.state["popups"], json::array({"RecordsPopup"}));
    EXPECT_TRUE(phone.state["records"].is_null());
}

// The three runs share one data folder: the first chooses Korean, the second reads it back at
// launch, and the third closes the popup. The script still finds its buttons in Korean because it
// taps them by object name, not by their text.
TEST(TitleTest, LanguagePopupChangesTheLanguageAndSavesIt) {
    AppRunner app;
    AppRun run = app.Run(PHONE, TO_TITLE + OPEN_LANGUAGE_POPUP + "tap KRBtn\nwait 0.2\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["app"]["Language"], "Korean");
    EXPECT_EQ(run.state["popups"], json::array({"LanguagePopup"})); // it stays open
    EXPECT_TRUE(HasEvent(run.state, "c_scene_home", "setting"));
    EXPECT_TRUE(HasEvent(run.state, "c_scene_home", "language"));

    AppRun next = app.Run(PHONE, TO_TITLE + "quit\n");
    ASSERT_EQ(next.exitCode, 0) << next.stderrText;
    EXPECT_EQ(next.state["app"]["Language"], "Korean");

    AppRun closed = app.Run(PHONE, TO_TITLE + OPEN_LANGUAGE_POPUP + "tap CloseBtn\nwait 0.6\nquit\n");
    ASSERT_EQ(closed.exitCode, 0) << closed.stderrText;
    EXPECT_TRUE(closed.state["popups"].empty());
}

TEST(TitleTest, ANewerStoreBuildIsOfferedOnce) {
    AppRunner app;
    // Without a store version there must be no offer, even after a further half second at the
    // title.
    AppRun none = app.Run(PHONE, TO_TITLE + "wait 0.5\nquit\n");
    ASSERT_EQ(none.exitCode, 0) << none.stderrText;
    EXPECT_TRUE(none.state["popups"].empty());

    // Store version 7 makes the offer appear. OK opens the store page, and half a second later no
    // second offer may be open.
    AppRun offer = app.Run(With(PHONE, {"--store-version", "7"}),
                           TO_TITLE + "wait-popup AlertPopup\nwait 0.5\ntap OKBtn\nwait 0.5\nquit\n");
    ASSERT_EQ(offer.exitCode, 0) << offer.stderrText;
    EXPECT_EQ(offer.state["services"]["openedUrls"],
              json::array({"https://play.google.com/store/apps/details?id=io.kestrova.game"}));
    EXPECT_TRUE(offer.state["popups"].empty());
}

} // namespace
} // namespace kestrova::testing
