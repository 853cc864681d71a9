// The way a player meets the game, through the real binary: the start-up scenes, the
// agreement by country, the title with its overlay, and the services' events of a launch.
#include "AppRunner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

using nlohmann::json;

// Every test here starts the real binary through AppRunner: it passes command-line arguments and a
// script, then reads the exit code, the standard error text and the JSON state left by the run.
// Runs made on one AppRunner share a data folder, so a later run sees what an earlier one saved; a
// new AppRunner starts as a first launch. The scripts move on when a scene or popup appears, and
// --frames bounds a script that gets stuck. The tests therefore assert the exit code before
// trusting the state. This script accepts both agreement buttons before it waits for the title.
const char* const AGREE_AND_WAIT_TITLE = "wait-popup AgreePopup\n"
                                         "wait 0.5\n"
                                         "tap AgreeBtn\n"
                                         "tap AgreeBtn#2\n"
                                         "wait-scene 01.TitleScene\n"
                                         "wait 0.5\n"
                                         "quit\n";
// Has no taps, so it succeeds only where the title is reached without an agreement to accept: a
// later run on the same data, or a simulated phone whose country does not ask.
const char* const WAIT_TITLE = "wait-scene 01.TitleScene\nwait 0.5\nquit\n";

// The events of one service, as "name" strings in order.
std::vector<std::string> EventNames(const json& a_oState, const std::string& a_oService) {
    // The order of the log is kept, so comparing the result with a full list also catches an
    // extra, missing or swapped event. The state must hold services and events, because a const
    // lookup does not create missing keys.
    std::vector<std::string> names;
    for (const json& e : a_oState["services"]["events"])
        if (e["service"] == a_oService) names.push_back(e["name"]);
    return names;
}

// The three runs depend on their order. The first accepts the agreement and counts session 1, the
// second finds that record and counts session 2, and the third shows that the popup stays away.
TEST(StartupTest, FreshDesktopAgreesThenReachesTheTitleAndTheNextRunGoesStraightThere) {
    AppRunner app;
    AppRun first = app.Run({"--frames", "1200"}, AGREE_AND_WAIT_TITLE);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    EXPECT_EQ(first.state["scenes"], json::array({"01.TitleScene", "20.TopStateScene"}));
    EXPECT_TRUE(first.state["popups"].empty());
    // At 60 frames a second the bound of 1200 frames is 20 s, so less than 10 s means the script's
    // quit ended the run, well before the bound.
    EXPECT_LT(first.state["gameTime"].get<double>(), 10.0);
    EXPECT_EQ(first.state["user"]["IsAgree"], true);
    EXPECT_EQ(first.state["user"]["SumSessions"], 1);
    EXPECT_EQ(first.state["app"]["CountryCode"], "KR");
    EXPECT_EQ(first.state["app"]["Language"], "English");

    // The second run never shows the agreement: waiting for it would not end.
    AppRun second = app.Run({"--frames", "1200"}, WAIT_TITLE);
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_EQ(second.state["scenes"], json::array({"01.TitleScene", "20.TopStateScene"}));
    EXPECT_EQ(second.state["user"]["SumSessions"], 2);
    // Failure is the expected result: the popup never comes, the script stays on its first line,
    // and the run ends at frame 900 with a non-zero code.
    AppRun agreeAgain = app.Run({"--frames", "900"}, "wait-popup AgreePopup\nquit\n");
    EXPECT_NE(agreeAgain.exitCode, 0);
}

// The full list pins the order of the attribution events, and the loop after it proves that no
// other service logged anything on the desktop.
TEST(StartupTest, TheDesktopLaunchReachesOnlyTheAttributionService) {
    AppRunner app;
    AppRun run = app.Run({"--frames", "1200"}, AGREE_AND_WAIT_TITLE);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The "user" event is sent in the step that starts the service and delivered once it has.
    EXPECT_EQ(EventNames(run.state, "attribution"),
              (std::vector<std::string>{"Init", "Start", "user", "AppLaunch", "i_scene_splash", "i_scene"}));
    for (const json& e : run.state["services"]["events"])
        EXPECT_EQ(e["service"], "attribution") << e.dump();
    // The last event overall is also the last attribution event, i_scene, since no other service
    // has events here. The reference points into run.state and is valid only while run lives.
    const json& iScene = run.state["services"]["events"].back();
    EXPECT_EQ(iScene["params"]["option2"], "01.TitleScene");
    // Only the presence of these keys is checked; option1 is the one of the five whose value is
    // fixed as well, just below.
    for (const char* key : {"log_date", "install_date", "option1", "DeviceID", "Platform"})
        EXPECT_TRUE(iScene["params"].contains(key)) << key;
    EXPECT_EQ(iScene["params"]["option1"], "USER_A");
}

TEST(StartupTest, SimulatedPhoneLaunchSendsTheEventsOfEveryService) {
    AppRunner app;
    // US needs no agreement on the phone, so the script without taps is enough.
    AppRun run = app.Run({"--frames", "1200", "--platform", "android-sim", "--country", "US"}, WAIT_TITLE);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["app"]["CountryCode"], "US");
    EXPECT_EQ(run.state["app"]["DeviceID"], "0123456789abcdef");
    // Gathers the services that received AppLaunch in sending order. The comparison fails if the
    // order changes or if leaderboard, crash or ads should start to receive it.
    std::vector<std::string> launch;
    for (const json& e : run.state["services"]["events"])
        if (e["name"] == "AppLaunch") launch.push_back(e["service"]);
    EXPECT_EQ(launch, (std::vector<std::string>{"analytics2", "social", "analytics", "attribution"}));
    EXPECT_EQ(EventNames(run.state, "attribution"),
              (std::vector<std::string>{"Init", "Start", "user", "AppLaunch", "i_scene_splash", "i_scene"}));
    EXPECT_EQ(EventNames(run.state, "leaderboard"), (std::vector<std::string>{"Init", "Login"}));
    EXPECT_EQ(EventNames(run.state, "crash"), (std::vector<std::string>{"SetUserID", "SetCustomKeys"}));
    // The title asks for the first rewarded advertisement.
    EXPECT_EQ(EventNames(run.state, "ads"), (std::vector<std::string>{"Init", "LoadRewardedAd"}));
    // The checks apply to each matching event. The launch list above already proves that analytics
    // received AppLaunch, and its UserInfo must equal the DeviceID of the app state.
    for (const json& e : run.state["services"]["events"]) {
        if (e["service"] == "analytics" && e["name"] == "AppLaunch") {
            EXPECT_EQ(e["params"]["UserInfo"], "0123456789abcdef");
        }
        if (e["service"] == "analytics" && e["name"] == "SetUserProperties") {
            EXPECT_EQ(e["params"]["CountryCode"], "US");
        }
    }
}

// With --verbose each event is also written to standard error in the form "service NAME: EVENT".
// One early service and one that exists only on the phone are sampled.
TEST(StartupTest, VerboseRunsLogEveryServiceEvent) {
    AppRunner app;
    AppRun run = app.Run({"--frames", "1200", "--platform", "android-sim", "--country", "US", "--verbose"},
                         WAIT_TITLE);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("service attribution: AppLaunch"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("service leaderboard: Login"), std::string::npos);
}

TEST(StartupTest, TheCountryDecidesWhetherThePhoneAsksForTheAgreement) {
    struct Case {
        const char* country;
        bool isAsked;
    };
    // The lower-case "kr" shows that case does not matter, and "EL" is the code the European Union
    // uses for Greece.
    for (const Case& c : {Case{"US", false}, Case{"DE", true}, Case{"kr", true}, Case{"EL", true}}) {
        // A new runner for each case, since an agreement accepted or recorded earlier would hide
        // the popup.
        AppRunner app;
        AppRun run = app.Run({"--frames", "900", "--platform", "android-sim", "--country", c.country},
                             "wait-scene 01.AgreeScene\nwait 0.5\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        // The agreement scene is reached in all four cases, so the scene alone proves nothing;
        // what differs is whether a popup is open half a second later.
        EXPECT_EQ(!run.state["popups"].empty(), c.isAsked) << c.country;
    }
}

TEST(StartupTest, TheDeviceLanguagePicksItsTable) {
    struct Case {
        const char* language;
        const char* chosen;
    };
    // A language with a table is taken as it is. "Klingon" has none, so the start-up settles on
    // English.
    for (const Case& c : {Case{"Korean", "Korean"}, Case{"Thai", "Thai"}, Case{"Klingon", "English"}}) {
        AppRunner app;
        AppRun run = app.Run({"--frames", "1200", "--platform", "android-sim", "--country", "US",
                              "--device-language", c.language},
                             WAIT_TITLE);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(run.state["app"]["Language"], c.chosen) << c.language;
    }
}

TEST(StartupTest, APhoneThatNeverAnswersStillReachesTheTitle) {
    AppRunner app;
    // Device identifier, country code and sign-in each give up after 10 s of real time.
    AppRun run = app.Run({"--frames", "3000", "--platform", "android-sim", "--device-silent"}, WAIT_TITLE);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["scenes"], json::array({"01.TitleScene", "20.TopStateScene"}));
    EXPECT_EQ(run.state["app"]["DeviceID"], "Unknown");
    EXPECT_EQ(run.state["app"]["CountryCode"], "UNKNOWN"); // the language still chose by "Unknown"
    EXPECT_GT(run.state["frame"].get<int>(), 30 * 60);
    EXPECT_NE(run.stderrText.find("did not answer"), std::string::npos) << run.stderrText;
}

// Although it begins in the title, a fresh run is still led through the agreement and then back.
// The attribution log tells the routes apart: i_scene_splash is absent, i_scene comes once.
TEST(StartupTest, ARunBegunInAnotherSceneReturnsToItAfterTheAgreement) {
    AppRunner app;
    AppRun run = app.Run({"--frames", "1200", "--scene", "01.TitleScene"}, AGREE_AND_WAIT_TITLE);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["scenes"], json::array({"01.TitleScene", "20.TopStateScene"}));
    // The intro was skipped: it alone reports the start-up as seen.
    auto names = EventNames(run.state, "attribution");
    EXPECT_EQ(std::count(names.begin(), names.end(), "i_scene_splash"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "i_scene"), 1);
}

TEST(StartupTest, ARunBegunInTheGameSceneReturnsToIt) {
    // Skips when the scene's asset is not in the source tree, since the run could not begin there.
    if (!std::filesystem::exists(KESTROVA_SOURCE_DIR "/assets/Scenes/02.GameScene.json"))
        GTEST_SKIP() << "no game scene in this build";
    AppRunner app;
    // Needs its own script: the shared one waits for the title, but this run returns to the game
    // scene.
    AppRun run = app.Run({"--frames", "1500", "--scene", "02.GameScene"},
                         "wait-popup AgreePopup\nwait 0.5\ntap AgreeBtn\ntap AgreeBtn#2\nwait-scene "
                         "02.GameScene\nwait 1\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["scenes"][0], "02.GameScene");
}

// Both runs stop before the agreement, so the second still starts like a first launch and their
// frame numbers can be subtracted.
TEST(StartupTest, TheStepsKeepTheirWaits) {
    AppRunner app;
    // The first scene starts its steps in frame 1 and waits 0.15 s seven times (9 frames
    // each) before it asks for the splash, which loads at the end of that frame; the
    // splash then waits 0.15 + 1.5 + 0.15 s (108 frames) from its first frame before it
    // asks for the start scene.
    AppRun splash = app.Run({"--frames", "600"}, "wait-scene 01.SplashScene\nquit\n");
    AppRun start = app.Run({"--frames", "600"}, "wait-scene 01.StartScene\nquit\n");
    ASSERT_EQ(splash.exitCode, 0) << splash.stderrText;
    ASSERT_EQ(start.exitCode, 0) << start.stderrText;
    const int splashFrame = splash.state["frame"];
    EXPECT_EQ(splashFrame, 1 + 7 * 9);
    // The splash is reached in frame 64, loads at the end of it and has its first frame next; 108
    // frames of waiting then give 64 + 1 + 108 = 173 for the start scene.
    EXPECT_EQ(start.state["frame"].get<int>() - splashFrame, 1 + 108);
}

TEST(StartupTest, AnUnreadableRecordIsMovedAsideAndTheStartUpGoesOn) {
    AppRunner app;
    // The folder must exist first, because an ofstream does not create directories and would fail
    // without a word.
    std::filesystem::create_directories(app.dataDir() / "Kestrova");
    // Spaces and "!" are outside the base64 alphabet, so decoding must fail. The temporary stream
    // closes at the end of the statement, so the file is complete before the launch.
    std::ofstream(app.dataDir() / "Kestrova" / "UserInfo.bytes") << "this is not base64 at all!";
    // With the record gone the player counts as new, so the agreement has to be accepted again.
    AppRun run = app.Run({"--frames", "1200"}, AGREE_AND_WAIT_TITLE);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["scenes"][0], "01.TitleScene");
    EXPECT_NE(run.stderrText.find("moved to the backup folder"), std::string::npos) << run.stderrText;
    bool isBackedUp = false;
    // Only the start of the name is compared, so the backup may carry an addition after
    // "UserInfo". A missing Backup folder throws here, which also fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(app.dataDir() / "Kestrova" / "Backup"))
        isBackedUp = isBackedUp || entry.path().filename().string().rfind("UserInfo", 0) == 0;
    EXPECT_TRUE(isBackedUp);
}

} // namespace
} // namespace kestrova::testing
