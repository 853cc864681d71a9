/*
 * Checks the screen helpers: resolution scale, safe-area fractions, quality settings and the
 * set-up of an overlay canvas. The tests set a pretend display through the static eng::Screen,
 * call Func and compare the numbers. That display outlives a test, so it is reset both before and
 * after each one.
 */
#include "framework/scene/FuncScreen.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace {

class FuncScreenTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Screen::Reset(); }
    void TearDown() override { eng::Screen::Reset(); }
    eng::Engine m_oEngine;
};

TEST_F(FuncScreenTest, ResolutionShrinksOnlyForScreensNarrowerThanNineBySixteen) {
    struct Case {
        int w, h;
        float scale;
    };
    // The scale is the screen's aspect over 9 / 16, capped at 1. For 1080 x 2400 that is 0.45 /
    // 0.5625 = 0.8, while 1536 x 2048, at 0.75, is wider and stays at 1.
    for (const Case& c : {Case{720, 1280, 1}, Case{1080, 1920, 1}, Case{1536, 2048, 1},
                          Case{1080, 2400, 0.8f}, Case{1440, 3200, 0.8f}}) {
        eng::Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(Func::GetResolutionScale(), c.scale) << c.w << "x" << c.h;
    }
    eng::Screen::SetSize(1080, 2400);
    EXPECT_FLOAT_EQ(Func::GetResolution().x, 576);
    EXPECT_FLOAT_EQ(Func::GetResolution().y, 1024);
}

TEST_F(FuncScreenTest, InsetsAreFractionsOfTheScreen) {
    eng::Screen::SetSize(1000, 2000);
    EXPECT_EQ(Func::GetLeftScreenScale(), 0);
    EXPECT_EQ(Func::GetTopScreenScale(), 0);
    eng::Screen::SetSafeArea({100, 200, 850, 1700});
    EXPECT_FLOAT_EQ(Func::GetLeftScreenScale(), 0.1f);
    // What the safe area leaves over: (1000 - 100 - 850) / 1000 = 0.05 on the right and (2000 -
    // 200 - 1700) / 2000 = 0.05 at the top.
    EXPECT_FLOAT_EQ(Func::GetRightScreenScale(), 0.05f);
    EXPECT_FLOAT_EQ(Func::GetTopScreenScale(), 0.05f);
    EXPECT_FLOAT_EQ(Func::GetBottomScreenScale(), 0.1f);
    EXPECT_EQ(Func::GetDeviceScreenSize(), (eng::Vec2{1000, 2000}));
}

TEST_F(FuncScreenTest, QualityCapsTheFrameRateAtTheDisplayAndAutoSelectsLevelZero) {
    eng::Screen::SetCurrentResolution({720, 1280, 30});
    Func::SetupQuality(60, true, EQualityLevel::AUTO);
    // The lower of the wanted 60 and the display's 30. With a 120 Hz display below, the wanted 60
    // stands.
    EXPECT_EQ(eng::Time::targetFrameRate(), 30);
    EXPECT_EQ(Func::GetQualityLevel(), 0);
    EXPECT_EQ(eng::Screen::sleepTimeout(), -1);
    EXPECT_TRUE(eng::Input::multiTouchEnabled());
    eng::Screen::SetCurrentResolution({720, 1280, 120});
    Func::SetupQuality(60, false, EQualityLevel::HIGH);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    EXPECT_EQ(Func::GetQualityLevel(), 3);
    EXPECT_FALSE(eng::Input::multiTouchEnabled());
    eng::Time::SetTargetFrameRate(60);
}

TEST_F(FuncScreenTest, ScreenCanvasDrawsOverEverythingAtItsOrder) {
    auto* object = eng::GameObject::Create("PopupUI", nullptr, true);
    auto* canvas = object->AddComponent<eng::Canvas>();
    // Starts from modes other than the expected ones, so the checks prove that SetupScreenUI
    // changed them.
    canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    auto* scaler = object->AddComponent<eng::CanvasScaler>();
    scaler->SetScaleMode(eng::CanvasScaleMode::ConstantPixelSize);
    Func::SetupScreenUI(object, 2);
    EXPECT_EQ(canvas->renderMode(), eng::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder(), 2);
    EXPECT_EQ(scaler->scaleMode(), eng::CanvasScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->screenMatchMode(), eng::ScreenMatchMode::Expand);
    EXPECT_EQ(scaler->referenceResolution(), (eng::Vec2{720, 1280}));
    EXPECT_EQ(scaler->referencePixelsPerUnit(), 1);
}

} // namespace
