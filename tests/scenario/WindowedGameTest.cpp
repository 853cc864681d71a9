// The popups that animate the most, played in a window with SDL's software renderer (the
// one the game chooses on virtual machines and displays) at the window sizes of tall
// displays: the celebration, the continue offer and the game over end normally.
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kestrova::testing {
namespace {

const std::vector<std::string> kGame = {"--frames", "1800", "--scene", "02.GameScene", "--seed", "7"};

// A resumed game continued from its pause popup, then the shot into column 3.
const std::string kShot = "wait-popup PausePopup\nwait 0.5\ntap PausePopup/ContinueBtn\n"
                          "wait-popup ReadyPopup\nwait 0.2\ntap ReadyPopup/TouchResponder\n"
                          "wait-state PLAY\nkey 3\nkey Space\n";

class WindowedGameTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    }
};

TEST_P(WindowedGameTest, CelebrationThenContinueOfferThenGameOver) {
    AppRunner app;
    // The 256 shot lands on the 256 in column 2 and makes the first 512: the celebration,
    // whose glow turns and grows past the window's edges, taken to its end.
    WriteUser(app.dataDir(), 0, 0, EBlockType::BLOCK_TYPE_H);
    WriteSavedGame(app.dataDir(), {{2, 0, EBlockType::BLOCK_TYPE_H}, {4, 0, EBlockType::BLOCK_TYPE_B}},
                   EBlockType::BLOCK_TYPE_H);
    AppRun celebration =
        app.RunInWindow(GetParam(), kGame,
                        kShot + "wait-popup CelebrationPopup\nwait 2.5\ntap CelebrationPopup/GetBtn\n"
                                "wait-popup ReadyPopup\nwait 0.5\nquit\n");
    ASSERT_EQ(celebration.exitCode, 0) << celebration.stderrText;
    EXPECT_EQ(celebration.state["user"]["NumCoins"], 1); // the celebration's reward was taken

    // A full board: the shot stands in the top row, the offer counts down and declines.
    WriteSavedGame(app.dataDir(), FullBoard(), EBlockType::BLOCK_TYPE_A);
    AppRun over = app.RunInWindow(
        GetParam(), kGame, kShot + "wait-popup RetryPopup\nwait-popup GameOverPopup\nwait 1.5\nquit\n");
    ASSERT_EQ(over.exitCode, 0) << over.stderrText;
    EXPECT_EQ(over.state["game"]["state"], "FINISH");
    const auto& popups = over.state["popups"];
    EXPECT_NE(std::find(popups.begin(), popups.end(), "GameOverPopup"), popups.end());
}

INSTANTIATE_TEST_SUITE_P(TallDisplays, WindowedGameTest, ::testing::Values("720x1280", "1080x1920"));

} // namespace
} // namespace kestrova::testing
