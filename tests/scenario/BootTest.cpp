/*
 * Boots the game through AppRunner and checks exit codes, messages and the state dump after a
 * bounded number of frames. The DemoTest cases load the Demo scene and drive it with scripts of
 * waits, taps, a drag and the back key. Each test has its own AppRunner and so its own data
 * folder, which the runs inside that test share.
 */
#include "AppRunner.h"

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

TEST(BootTest, HeadlessRunWritesTheStateDump) {
    AppRunner app;
    AppRun run = app.Run({"--frames", "120"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.state.is_object());
    EXPECT_EQ(run.state["frame"], 120);
    // 120 frames make 2 seconds, so a headless frame advances the clock by 1/60 s however fast the
    // machine is; the tolerance leaves room for rounding in the sum.
    EXPECT_NEAR(run.state["gameTime"].get<double>(), 2.0, 1e-4);
    EXPECT_TRUE(run.state["scenes"].is_array());
    EXPECT_FALSE(run.state["scenes"].empty());
    for (const char* key : {"timeScale", "popups", "game", "user", "app"})
        EXPECT_TRUE(run.state.contains(key)) << key;
}

TEST(BootTest, FrameBoundIsExact) {
    AppRunner app;
    // A bound of 0 must still end cleanly and write a dump, with no frame counted.
    for (int frames : {0, 1}) {
        AppRun run = app.Run({"--frames", std::to_string(frames)});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(run.state["frame"], frames);
    }
}

TEST(BootTest, FrameStatsAreSummedUpAtTheEnd) {
    AppRunner app;
    AppRun run = app.Run({"--frames", "90", "--frame-stats"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("frames: 90 in "), std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stdoutText.find("frames:"), std::string::npos); // stdout stays the game's
    // The same run without the flag prints no summary, which ties the line to --frame-stats.
    EXPECT_EQ(app.Run({"--frames", "90"}).stderrText.find("frames:"), std::string::npos);
}

TEST(BootTest, ScriptProblemsMakeTheRunFail) {
    AppRunner app;
    // The exit code matters to the other scripted tests: their check for 0 also catches a tap
    // whose target was not found.
    AppRun missing = app.Run({"--frames", "30"}, "tap NoSuchButton\n");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.stderrText.find("no such object"), std::string::npos) << missing.stderrText;

    AppRun quit = app.Run({"--frames", "600"}, "wait 0.5\nquit\n");
    EXPECT_EQ(quit.exitCode, 0) << quit.stderrText;
    // The wait of 0.5 s takes 30 frames at 60 per second.
    EXPECT_EQ(quit.state["frame"], 30); // quit ends the run at once, long before the bound
}

TEST(BootTest, SafeAreaInsetsReachTheLayout) {
    AppRunner app;
    AppRun plain = app.Run({"--frames", "2"});
    ASSERT_EQ(plain.exitCode, 0) << plain.stderrText;
    EXPECT_EQ(plain.state["layout"], (nlohmann::json{{"canvasWidth", 720},
                                                     {"canvasHeight", 1280},
                                                     {"leftOffset", 0},
                                                     {"rightOffset", 0},
                                                     {"topOffset", 0},
                                                     {"bottomOffset", 0}}));
    // A notched phone's insets on the 720 x 1280 headless screen: one pixel per unit.
    AppRun notched = app.Run({"--frames", "2", "--safe-area", "10,88,20,68"});
    ASSERT_EQ(notched.exitCode, 0) << notched.stderrText;
    // The argument lists left, top, right and bottom. The right and top offsets come out negative,
    // 20 as -20 and 88 as -88, while left and bottom keep their sign.
    EXPECT_EQ(notched.state["layout"], (nlohmann::json{{"canvasWidth", 720},
                                                       {"canvasHeight", 1280},
                                                       {"leftOffset", 10},
                                                       {"rightOffset", -20},
                                                       {"topOffset", -88},
                                                       {"bottomOffset", 68}}));
}

TEST(BootTest, BadCommandLineIsRefused) {
    AppRunner app;
    // Code 2 marks a refused command line, apart from the 1 of a run that started and failed.
    EXPECT_EQ(app.Run({"--frames", "ten"}).exitCode, 2);
}

} // namespace
} // namespace kestrova::testing

namespace kestrova::testing {
namespace {

TEST(DemoTest, ScriptedTapsReachTheButton) {
    AppRunner app;
    // The 300 frames are only a cap of 5 seconds; the script's quit ends the run sooner. The short
    // wait keeps the two taps apart, and both must be counted.
    AppRun run =
        app.Run({"--frames", "300", "--scene", "Demo"}, "wait 0.2\ntap TapBtn\nwait 0.1\ntap TapBtn\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["scenes"], nlohmann::json::array({"Demo"}));
    EXPECT_EQ(run.state["demo"]["taps"], 2);
}

TEST(DemoTest, DragAwayFromTheButtonIsNoTap) {
    AppRunner app;
    // The pointer goes down at y 200 and comes up at y 700 with x unchanged, so press and release
    // lie 500 units apart and the count must stay 0.
    AppRun run =
        app.Run({"--frames", "300", "--scene", "Demo"}, "wait 0.2\ndrag 360 200 360 700 0.2\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["demo"]["taps"], 0);
}

} // namespace
} // namespace kestrova::testing

namespace kestrova::testing {
namespace {

TEST(DemoTest, AlertHoldsGameTimeUntilTheBackKeyClosesIt) {
    AppRunner app;
    // This run quits with the popup still open, because the dump shows only the state at the end;
    // a second run is needed to see the state after closing.
    AppRun open = app.Run({"--frames", "600", "--scene", "Demo"},
                          "wait 0.2\ntap AlertBtn\nwait-popup AlertPopup\nquit\n");
    ASSERT_EQ(open.exitCode, 0) << open.stderrText;
    EXPECT_EQ(open.state["popups"], nlohmann::json::array({"AlertPopup"}));
    EXPECT_EQ(open.state["timeScale"], 0.0);

    // The script waits 0.5 s while the alert holds the time scale at 0, so its waits must not
    // depend on scaled game time: otherwise the back key would never come and the run would reach
    // its 600 frames with the popup open. The last wait gives the popup time to close before the
    // dump.
    AppRun closed = app.Run({"--frames", "600", "--scene", "Demo"},
                            "wait 0.2\ntap AlertBtn\nwait-popup AlertPopup\nwait 0.5\nback\nwait 1\nquit\n");
    ASSERT_EQ(closed.exitCode, 0) << closed.stderrText;
    EXPECT_TRUE(closed.state["popups"].empty());
    EXPECT_EQ(closed.state["timeScale"], 1.0);
}

} // namespace
} // namespace kestrova::testing
