/*
 * Checks how the static Screen state derives the safe area from insets or from a fixed rectangle,
 * and that its revision changes with each update tested. The fixture resets that state before and
 * after each test, so nothing leaks into others.
 */
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { eng::Screen::Reset(); }
    ~ScreenTest() override { eng::Screen::Reset(); }
};

TEST_F(ScreenTest, InsetsFollowEverySizeAndARectDropsThem) {
    eng::Screen::SetSafeAreaInsets(10, 88, 20, 68);
    struct Case {
        int width, height;
        eng::Rect area;
    };
    // The insets are left 10, top 88, right 20, bottom 68. For 1280 x 720 that gives 1280 - 30 =
    // 1250 by 720 - 156 = 564. At 25 x 100 both results would be negative and are held at 0.
    const Case cases[] = {
        {1280, 720, {10, 68, 1250, 564}},
        {25, 100, {10, 68, 0, 0}}, // smaller than the insets: nothing is safe
        {720, 1280, {10, 68, 690, 1124}},
    };
    for (const Case& c : cases) {
        const unsigned before = eng::Screen::revision();
        eng::Screen::SetSize(c.width, c.height);
        EXPECT_NE(eng::Screen::revision(), before);
        const eng::Rect area = eng::Screen::safeArea();
        EXPECT_EQ(area.x, c.area.x) << c.width;
        EXPECT_EQ(area.y, c.area.y) << c.width;
        EXPECT_EQ(area.w, c.area.w) << c.width;
        EXPECT_EQ(area.h, c.area.h) << c.width;
    }
    eng::Screen::SetSize(720, 1280);
    const unsigned before = eng::Screen::revision();
    eng::Screen::SetSafeArea({0, 0, 700, 1280});
    EXPECT_NE(eng::Screen::revision(), before);
    eng::Screen::SetSize(800, 1280);
    // Insets still in force would have given 800 - 30 = 770.
    EXPECT_EQ(eng::Screen::safeArea().w, 700);
}

} // namespace
