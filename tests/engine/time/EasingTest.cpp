#include "engine/time/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct EaseCase {
    eng::Ease ease;
    float mid; // value at t = 0.5
};

// Mid values from the closed forms: out-quad 1 - 0.25; back curves with s = 1.70158;
// exponentials 1 - 2^-5 and 2^-5.
const EaseCase kCases[] = {
    {eng::Ease::Linear, 0.5f},        {eng::Ease::OutQuad, 0.75f},    {eng::Ease::OutBack, 1.0876975f},
    {eng::Ease::InBack, -0.0876975f}, {eng::Ease::OutExpo, 0.96875f}, {eng::Ease::InExpo, 0.03125f},
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, EndPointsAreExactAndMidValueMatches) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(eng::Evaluate(c.ease, 0), 0.0f);
    EXPECT_EQ(eng::Evaluate(c.ease, 1), 1.0f);
    // Outside the range the ends hold, so an overshooting clock cannot overshoot the value.
    EXPECT_EQ(eng::Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(eng::Evaluate(c.ease, 1.5f), 1.0f);
    EXPECT_NEAR(eng::Evaluate(c.ease, 0.5f), c.mid, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Curves, EasingTest, ::testing::ValuesIn(kCases));

TEST(Easing, BackCurvesOvershootOnTheirSide) {
    float maxOut = 0, minIn = 0;
    for (int i = 1; i < 100; ++i) {
        maxOut = std::max(maxOut, eng::Evaluate(eng::Ease::OutBack, i / 100.0f));
        minIn = std::min(minIn, eng::Evaluate(eng::Ease::InBack, i / 100.0f));
    }
    EXPECT_NEAR(maxOut, 1.1f, 0.01f); // the usual 10 % overshoot
    EXPECT_NEAR(minIn, -0.1f, 0.01f);
}

} // namespace
