// The desktop's keys in a whole run: F11 (and so Alt+Enter and a launcher's full-screen
// key) toggles full screen; a gamepad's Start opens the pause menu, whose buttons the
// keys then answer through the focus.
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

namespace kestrova::testing {
namespace {

const std::string kStart =
    "wait-popup BoostItemPopup\nwait 0.6\ntap BoostItemPopup/StartBtn\nwait-state PLAY\n";

AppRun PlayGame(const std::string& a_oScript) {
    AppRunner app;
    WriteAgreedUserIfMissing(app.dataDir());
    AppRun run = app.Run({"--frames", "3600", "--scene", "02.GameScene"}, kStart + a_oScript + "quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return run;
}

TEST(DesktopKeysTest, F11TogglesFullScreen) {
    EXPECT_EQ(PlayGame("key F11\nwait 0.1\n").state["window"]["fullScreen"], true);
    EXPECT_EQ(PlayGame("key F11\nwait 0.1\nkey F11\nwait 0.1\n").state["window"]["fullScreen"], false);
}

TEST(DesktopKeysTest, StartPausesAndTheFocusedButtonAnswersThePopup) {
    const std::string pause = "key Pause\nwait-popup PauseMenuPopup\nwait 0.8\n";
    EXPECT_EQ(PlayGame(pause).state["popups"], nlohmann::json::array({"PauseMenuPopup"}));
    // Tab shows the focus on the first button (the close button), Right moves it to
    // Continue, Space presses it: the game goes on.
    const AppRun run = PlayGame(pause + "key Tab\nkey Right\nkey Space\nwait 1\n");
    EXPECT_EQ(run.state["popups"], nlohmann::json::array());
    EXPECT_EQ(run.state["game"]["state"], "PLAY");
}

} // namespace
} // namespace kestrova::testing
