// The whole flow without a pointer: from the agreement through the title, the boost
// choice, a game played by keys to its end, the continue offer (which keeps the back key
// to itself) declined by its "No, thanks", and the game over back to the title through its
// home button.
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrova::testing {
namespace {

using nlohmann::json;

// The clicks the flow logs, in order, as "name option2".
std::vector<std::string> Clicks(const json& a_oState) {
    std::vector<std::string> clicks;
    for (const json& e : a_oState["services"]["events"]) {
        const std::string name = e["name"];
        if (name.starts_with("c_scene")) clicks.push_back(name + " " + e["params"].value("option2", ""));
    }
    return clicks;
}

TEST(KeyboardFlowTest, TheKeysWalkFromTheAgreementToAGameOverAndBackToTheTitle) {
    std::string script = "wait-popup AgreePopup\nwait 0.5\n"
                         "key Return\nkey Tab\nkey Space\n" // tick the first, move on, tick the second
                         "wait-scene 01.TitleScene\nwait 0.5\n"
                         "key Return\nwait-popup BoostItemPopup\nwait 0.8\n" // Return starts a game
                         "key Return\nwait-state PLAY\n"; // the keys start on the start button
    // Six drops in the middle column fill it with this seed (a drop needs an aim).
    for (int i = 0; i < 6; ++i)
        script += i % 2 ? "key Left\nkey Right\nkey Space\nwait 0.8\n" : "key 3\nkey Space\nwait 0.8\n";
    script += "wait-popup RetryPopup\nwait 0.8\nkey Escape\n"    // the offer keeps the back key
              "key Tab\nkey Tab\nkey Return\n"                   // Free, then "No, thanks"
              "wait-popup GameOverPopup\nwait 1.5\nkey Escape\n" // as does the result
              "key Tab\nkey Tab\nkey Tab\nkey Return\n"          // retry, share, home
              "wait-scene 01.TitleScene\nwait 0.5\nquit\n";
    AppRunner app;
    const AppRun run = app.Run({"--frames", "6000", "--seed", "3"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["scenes"][0], "01.TitleScene");
    EXPECT_EQ(run.state["user"]["IsAgree"], true);
    EXPECT_EQ(Clicks(run.state), (std::vector<std::string>{"c_scene_home play", "c_scene_continue nothanks",
                                                           "c_scene_result home"}));
}

// A saved game resumed by keys: the pause popup's continue, then the ready layer's
// "touch to go on", which Return or Space answer as a touch does.
TEST(KeyboardFlowTest, ASavedGameResumesByKeysThroughThePausePopupAndTheReadyLayer) {
    AppRunner app;
    WriteUser(app.dataDir(), 0);
    WriteSavedGame(app.dataDir(), {{0, 0, EBlockType::BLOCK_TYPE_C}}, EBlockType::BLOCK_TYPE_A);
    const AppRun run =
        app.Run({"--frames", "1800", "--scene", "02.GameScene"},
                "wait-popup PausePopup\nwait 0.6\nkey Tab\nkey Right\nkey Return\n"
                "wait-popup ReadyPopup\nwait 0.3\nkey Space\nwait-state PLAY\nwait 0.2\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.state["popups"], json::array());
    EXPECT_EQ(run.state["game"]["state"], "PLAY");
}

} // namespace
} // namespace kestrova::testing
