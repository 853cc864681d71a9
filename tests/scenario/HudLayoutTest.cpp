// What stands around the play field, as the dump's "hud" rectangles show it: the game
// scene's top bar, bottom bar and preview together with the overlay's coin counter and the
// board's frame, and the title with the same overlay and its settings column open, must
// not cover one another nor reach into a safe-area inset, on a plain screen, on notched
// phones, on a tall screen and in landscape; the top bar stays in one band at the top and
// the bottom bar spans the screen.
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
    return a_oName == "BottomPanel" || a_oName == "Background" || a_oName == "TouchResponder" ||
           a_oName == "StartBtnGlow";
}

double Num(const nlohmann::json& a_oRect, const char* a_pKey) {
    return a_oRect[a_pKey].get<double>();
}

// Whether two dumped rectangles share more than half a unit in both directions.
bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
    auto shared = [&](const char* pos, const char* size) {
        return std::min(Num(a, pos) + Num(a, size), Num(b, pos) + Num(b, size)) -
               std::max(Num(a, pos), Num(b, pos));
    };
    return shared("x", "w") > 0.5 && shared("y", "h") > 0.5;
}

std::string NameOf(const nlohmann::json& a_oRect) {
    return a_oRect["scene"].get<std::string>() + "/" + a_oRect["name"].get<std::string>();
}

// Every pair of HUD rectangles that overlap, backdrops aside.
std::vector<std::string> Overlaps(const nlohmann::json& a_oRects) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < a_oRects.size(); ++i) {
        for (std::size_t j = i + 1; j < a_oRects.size(); ++j) {
            const auto &a = a_oRects[i], &b = a_oRects[j];
            if (!IsBackdrop(a["name"]) && !IsBackdrop(b["name"]) && Overlap(a, b))
                faults.push_back(NameOf(a) + " and " + NameOf(b));
        }
    }
    return faults;
}

// The safe area in the dump's reference coordinates (the 720 x 1280 rectangle centred in
// the canvas, origin at its bottom-left), from the dump's "layout".
struct SafeArea {
    double left, bottom, right, top;
};
SafeArea SafeAreaOf(const nlohmann::json& a_oLayout) {
    const double marginX = (Num(a_oLayout, "canvasWidth") - 720) / 2;
    const double marginY = (Num(a_oLayout, "canvasHeight") - 1280) / 2;
    return {-marginX + Num(a_oLayout, "leftOffset"), -marginY + Num(a_oLayout, "bottomOffset"),
            720 + marginX + Num(a_oLayout, "rightOffset"), 1280 + marginY + Num(a_oLayout, "topOffset")};
}

// Every rectangle (backdrops aside) that reaches out of the safe area.
std::vector<std::string> OutsideSafeArea(const nlohmann::json& a_oRects, const SafeArea& a_stArea) {
    constexpr double kSlack = 0.5;
    std::vector<std::string> faults;
    for (const auto& r : a_oRects) {
        if (IsBackdrop(r["name"]) || Num(r, "w") <= 0 || Num(r, "h") <= 0) continue;
        if (Num(r, "x") < a_stArea.left - kSlack || Num(r, "y") < a_stArea.bottom - kSlack ||
            Num(r, "x") + Num(r, "w") > a_stArea.right + kSlack ||
            Num(r, "y") + Num(r, "h") > a_stArea.top + kSlack)
            faults.push_back(NameOf(r));
    }
    return faults;
}

// Every rectangle of a top root (the top bar and the overlay's counter) that hangs lower
// than the top bar's band under the safe area's top edge.
std::vector<std::string> BelowTopBand(const nlohmann::json& a_oRects, const SafeArea& a_stArea) {
    constexpr double kBand = 170;
    std::vector<std::string> faults;
    for (const auto& r : a_oRects) {
        if (r["root"] != "TopUIs" || IsBackdrop(r["name"]) || Num(r, "h") <= 0) continue;
        if (Num(r, "y") < a_stArea.top - kBand) faults.push_back(NameOf(r));
    }
    return faults;
}

// Whether the game's bottom bar spans the canvas from edge to edge (a landscape window too).
bool BottomBarSpansTheCanvas(const nlohmann::json& a_oRects, const nlohmann::json& a_oLayout) {
    const double margin = (Num(a_oLayout, "canvasWidth") - 720) / 2;
    for (const auto& r : a_oRects) {
        if (r["name"] == "BottomPanel")
            return Num(r, "x") <= -margin + 0.5 && Num(r, "x") + Num(r, "w") >= 720 + margin - 0.5;
    }
    return false;
}

struct Shape {
    const char* what;
    std::vector<std::string> args;
};

// Plain, notched (the notch of the README's pictures, and those of common phones at
// 720 x 1280, 1080 x 2340 and 1080 x 2400), tall (20:9) and landscape screens.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"plain", {}},
        {"notch 0,88,0,68 at 540x960", {"--window", "540x960", "--safe-area", "0,88,0,68"}},
        {"notch 0,88,0,68 at 720x1280", {"--window", "720x1280", "--safe-area", "0,88,0,68"}},
        {"phone notch at 720x1280", {"--window", "720x1280", "--safe-area", "0,64,0,48"}},
        {"phone notch at 1080x2340", {"--window", "1080x2340", "--safe-area", "0,132,0,102"}},
        {"phone notch at 1080x2400", {"--window", "1080x2400", "--safe-area", "0,136,0,66"}},
        {"tall 540x1200", {"--window", "540x1200"}},
        {"tall 420x1000", {"--window", "420x1000"}},
        {"landscape 1280x720", {"--window", "1280x720"}},
    };
    return shapes;
}

// Runs the script on every shape; a_bIsGame: the top root is the game's top bar, and the
// bottom bar is the game's.
void ExpectLaidOut(const std::vector<std::string>& a_oArgs, const std::string& a_oScript,
                   const std::vector<std::string>& a_oExpected, bool a_bIsGame) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.what);
        AppRunner app;
        WriteAgreedUserIfMissing(app.dataDir());
        std::vector<std::string> args = {"--frames", "2400"};
        args.insert(args.end(), a_oArgs.begin(), a_oArgs.end());
        args.insert(args.end(), shape.args.begin(), shape.args.end());
        AppRun run = app.Run(args, a_oScript);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const nlohmann::json& rects = run.state["hud"];
        for (const std::string& name : a_oExpected) {
            bool found = false;
            for (const auto& r : rects)
                found = found || r["name"] == name;
            EXPECT_TRUE(found) << name << " is not on screen";
        }
        const SafeArea area = SafeAreaOf(run.state["layout"]);
        EXPECT_EQ(Overlaps(rects), std::vector<std::string>{}) << rects.dump();
        EXPECT_EQ(OutsideSafeArea(rects, area), std::vector<std::string>{}) << rects.dump();
        if (a_bIsGame) {
            EXPECT_EQ(BelowTopBand(rects, area), std::vector<std::string>{}) << rects.dump();
            EXPECT_TRUE(BottomBarSpansTheCanvas(rects, run.state["layout"])) << rects.dump();
        }
    }
}

TEST(HudLayoutTest, NothingAroundTheBoardCoversAnythingElseOnAnyScreen) {
    ExpectLaidOut(
        {"--scene", "02.GameScene"},
        "wait-popup BoostItemPopup\nwait 0.6\ntap BoostItemPopup/StartBtn\nwait-state PLAY\nwait 0.5\nquit\n",
        {"ScoreText", "BestScoreText", "NextText", "NextBlockImg", "AdsBtn", "CoinBtn", "NumCoinsUI",
         "PauseBtn", "BoardFrame"},
        true);
}

TEST(HudLayoutTest, NothingOnTheTitleCoversAnythingElseOnAnyScreen) {
    ExpectLaidOut({}, "wait-scene 01.TitleScene\nwait 0.5\ntap SettingBtn\nwait 0.8\nquit\n",
                  {"NumCoinsUI", "StartBtn", "TitleSubText", "SettingBtn", "LanguageBtn"}, false);
}

// The board fitted to a notched screen is the same board: the built-in player plays the
// same games on it, shot for shot.
TEST(HudLayoutTest, AFittedBoardPlaysTheSameGames) {
    AppRunner plain, notched;
    const AppRun a = plain.Run({"--bot", "2", "--seed", "1"});
    const AppRun b =
        notched.Run({"--bot", "2", "--seed", "1", "--window", "540x960", "--safe-area", "0,88,0,68"});
    ASSERT_EQ(a.exitCode, 0) << a.stderrText;
    ASSERT_EQ(b.exitCode, 0) << b.stderrText;
    EXPECT_EQ(a.stdoutText, b.stdoutText);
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
