// What stands around the play field, as the dump's "hud" rectangles show it: the game
// scene's top bar, bottom bar and preview together with the overlay's coin counter, and
// the title with the same overlay, must not cover one another on a plain screen or on a
// notched phone.
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrova::testing {
namespace {

// Backdrops that the buttons stand on by design.
bool IsBackdrop(const std::string& a_oName) {
    return a_oName == "BottomPanel" || a_oName == "Background";
}

// Every pair of HUD rectangles that share more than half a unit in both directions.
std::vector<std::string> Overlaps(const nlohmann::json& a_oRects) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < a_oRects.size(); ++i) {
        for (std::size_t j = i + 1; j < a_oRects.size(); ++j) {
            const auto &a = a_oRects[i], &b = a_oRects[j];
            if (IsBackdrop(a["name"]) || IsBackdrop(b["name"])) continue;
            const double x = std::min(a["x"].get<double>() + a["w"].get<double>(),
                                      b["x"].get<double>() + b["w"].get<double>()) -
                             std::max(a["x"].get<double>(), b["x"].get<double>());
            const double y = std::min(a["y"].get<double>() + a["h"].get<double>(),
                                      b["y"].get<double>() + b["h"].get<double>()) -
                             std::max(a["y"].get<double>(), b["y"].get<double>());
            if (x > 0.5 && y > 0.5)
                faults.push_back(a["scene"].get<std::string>() + "/" + a["name"].get<std::string>() +
                                 " and " + b["scene"].get<std::string>() + "/" +
                                 b["name"].get<std::string>());
        }
    }
    return faults;
}

TEST(HudLayoutTest, NothingAroundTheBoardOrOnTheTitleCoversAnythingElse) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string script;
        std::vector<std::string> expected; // names that must be on screen
    };
    const std::string game = "wait-popup BoostItemPopup\nwait 0.6\ntap BoostItemPopup/StartBtn\n"
                             "wait-state PLAY\nwait 0.5\nquit\n";
    const std::string title = "wait-scene 01.TitleScene\nwait 0.5\nquit\n";
    const std::vector<std::string> hud = {"ScoreText", "BestScoreText", "NextText",   "NextBlockImg",
                                          "AdsBtn",    "CoinBtn",       "NumCoinsUI", "PauseBtn"};
    const std::vector<Case> cases = {
        {"game", {"--scene", "02.GameScene"}, game, hud},
        {"game on a notched phone",
         {"--scene", "02.GameScene", "--window", "1080x2340", "--safe-area", "0,132,0,102"},
         game,
         hud},
        {"title", {}, title, {"NumCoinsUI"}},
        {"title on a notched phone",
         {"--window", "1080x2340", "--safe-area", "0,132,0,102"},
         title,
         {"NumCoinsUI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppRunner app;
        WriteAgreedUserIfMissing(app.dataDir());
        std::vector<std::string> args = {"--frames", "2400"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        AppRun run = app.Run(args, c.script);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const nlohmann::json& rects = run.state["hud"];
        for (const std::string& name : c.expected) {
            bool found = false;
            for (const auto& r : rects)
                found = found || r["name"] == name;
            EXPECT_TRUE(found) << name << " is not on screen";
        }
        EXPECT_EQ(Overlaps(rects), std::vector<std::string>{}) << rects.dump();
    }
}

} // namespace
} // namespace kestrova::testing
