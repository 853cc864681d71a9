// What stands around the play field, as the dump's "hud" rectangles show it: the game
// scene's top bar, bottom bar and preview together with the overlay's coin counter, and
// the title with the same overlay, must not cover one another on a plain screen or on a
// notched phone.
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrova::testing {
namespace {

// Backdrops that the buttons stand on by design.
bool IsBackdrop(const std::string& a_oName) {
    return a_oName == "BottomPanel" || a_oName == "Background";
}

// Whether two dumped rectangles share more than half a unit in both directions.
bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
    auto shared = [&](const char* pos, const char* size) {
        return std::min(a[pos].get<double>() + a[size].get<double>(),
                        b[pos].get<double>() + b[size].get<double>()) -
               std::max(a[pos].get<double>(), b[pos].get<double>());
    };
    return shared("x", "w") > 0.5 && shared("y", "h") > 0.5;
}

// Every pair of HUD rectangles that overlap, backdrops aside.
std::vector<std::string> Overlaps(const nlohmann::json& a_oRects) {
    auto name = [](const nlohmann::json& r) {
        return r["scene"].get<std::string>() + "/" + r["name"].get<std::string>();
    };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < a_oRects.size(); ++i) {
        for (std::size_t j = i + 1; j < a_oRects.size(); ++j) {
            const auto &a = a_oRects[i], &b = a_oRects[j];
            if (!IsBackdrop(a["name"]) && !IsBackdrop(b["name"]) && Overlap(a, b))
                faults.push_back(name(a) + " and " + name(b));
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

// The engine demo on a short screen with a notch: its language list gives way to the page
// view and the buttons under it.
TEST(HudLayoutTest, DemoLanguageListStaysAboveThePageView) {
    AppRunner app;
    AppRun run =
        app.Run({"--frames", "30", "--scene", "Demo", "--window", "540x960", "--safe-area", "0,66,0,51"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const nlohmann::json* list = nullptr;
    for (const auto& r : run.state["hud"])
        if (r["name"] == "LanguageRoot") list = &r;
    ASSERT_TRUE(list) << run.state["hud"].dump();
    int below = 0;
    for (const auto& r : run.state["hud"]) {
        const std::string name = r["name"];
        if (name != "PageView" && name != "TapBtn" && name != "AlertBtn" && name != "ToastBtn") continue;
        ++below;
        EXPECT_FALSE(Overlap(*list, r)) << name;
    }
    EXPECT_EQ(below, 4);
}

} // namespace
} // namespace kestrova::testing
