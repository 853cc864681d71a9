/*
 * Checks the reward popup for a newly made block: the coins it offers, its delayed appearance and
 * its single payout. Open calls ShowPopup without waiting for it to settle, because the delay is
 * part of what is tested. From there the tests count frames, keeping a margin of two around each
 * expected moment so that rounding to whole frames does not matter.
 */
#include "game/popup/CCelebrationPopup.h"

#include "GamePopupFixture.h"

namespace {

class CCelebrationPopupTest : public GamePopupFixture {
protected:
    CCelebrationPopup* Open(EBlockType a_eBlockType) {
        // The score text is built from this format, so it is added before the popup is made.
        CStringTable::Instance()->AddString("CELEBRATION_P_MSG_FORMAT", "You made {0}!");
        CCelebrationPopup* popup = Create<CCelebrationPopup>("CelebrationPopup", "GS_CelebrationPopup");
        popup->Init(96, a_eBlockType, [this](CCelebrationPopup*) { ++m_nAnswers; });
        popup->ShowPopup(nullptr, nullptr);
        return popup;
    }
    int m_nAnswers = 0;
};

TEST_F(CCelebrationPopupTest, CoinsGrowWithTheValueUpToTheCap) {
    const std::pair<EBlockType, int> cases[] = {{EBlockType::BLOCK_TYPE_I, 1},
                                                {EBlockType::BLOCK_TYPE_J, 2},
                                                {EBlockType::BLOCK_TYPE_T, 2048},
                                                {EBlockType::BLOCK_TYPE_U, 2048},
                                                {EBlockType::BLOCK_TYPE_Z, 2048}};
    for (auto [type, coins] : cases)
        EXPECT_EQ(CCelebrationPopup::NumCoinsFor(type), coins) << int(type);

    CCelebrationPopup* popup = Open(EBlockType::BLOCK_TYPE_U);
    EXPECT_EQ(Child<eng::Text>(popup, "ScoreText")->text(), "You made 2097152!");
    EXPECT_EQ(Child<eng::Text>(popup, "NumCoinsText")->text(), "+2048");
    // The advertisement button offers five times the plain reward: 5 * 2048 = 10240.
    EXPECT_EQ(Child<eng::Text>(popup, "NumAdsCoinsText")->text(), "+10240");
}

TEST_F(CCelebrationPopupTest, ComesUpHalfASecondLateAndTakesNothingBeforeItIsShown) {
    CCelebrationPopup* popup = Open(EBlockType::BLOCK_TYPE_J);
    auto* get = Child<eng::Button>(popup, "GetBtn");
    Step(Frames(0.5f) - 2);
    // Pressed two frames before the half second is over, bypassing the touch path. The handler
    // must ignore it, or the coins would leave 1000.
    get->onClick().Invoke();
    EXPECT_FALSE(popup->IsShow);
    EXPECT_EQ(Coins(), 1000);
    StepUntil([popup] { return popup->IsShow; }, 60);
    ASSERT_TRUE(popup->IsShow);

    Click(get);
    EXPECT_EQ(Coins(), 1002);
    // Neither a second press nor the other button may pay again once the reward is taken.
    Click(get);
    Click(Child<eng::Button>(popup, "AdsBtn"));
    EXPECT_EQ(Coins(), 1002);
    // The answer comes about a second after the reward. These steps stop just short of it, and the
    // next four carry on past it.
    Step(Frames(1.0f) - 2);
    EXPECT_EQ(m_nAnswers, 0);
    Step(4);
    EXPECT_EQ(m_nAnswers, 1);
    // Two more seconds show that the answer is not repeated.
    Step(Frames(2));
    EXPECT_EQ(m_nAnswers, 1);
}

TEST_F(CCelebrationPopupTest, AdsButtonWaitsForAnAdvertisement) {
    CCelebrationPopup* popup = Open(EBlockType::BLOCK_TYPE_I);
    StepUntil([popup] { return popup->IsShow; }, 120);
    // Checked well after the popup appeared, so the disabled button is not just the state of the
    // opening frames. The plain reward stays available meanwhile.
    Step(Frames(0.5f));
    EXPECT_FALSE(Child<eng::Button>(popup, "AdsBtn")->interactable());
    EXPECT_TRUE(Child<eng::Button>(popup, "GetBtn")->interactable());
}

} // namespace
