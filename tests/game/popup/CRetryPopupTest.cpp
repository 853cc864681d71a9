/*
 * Covers the offer to continue after a loss: its hearts, its countdown, and the ways to answer it
 * by coins, by advertisement or by declining. Open creates the popup with the number of continues
 * already used, lets its show animation end, and records each answer in m_oAnswers. The countdown
 * is already running when Open returns, so the frame counts in the tests start a little after the
 * opening. The price of 300 and the wallet of 1000 come from the fixture.
 */
#include "game/popup/CRetryPopup.h"

#include "GamePopupFixture.h"

#include "engine/ui/Image.h"

#include <vector>

namespace {

class CRetryPopupTest : public GamePopupFixture {
protected:
    CRetryPopup* Open(int a_nRetryTimes) {
        CRetryPopup* popup = Create<CRetryPopup>("RetryPopup", "GS_RetryPopup");
        popup->Init(a_nRetryTimes,
                    [this](CRetryPopup*, ERetryPopupCallbackType a_eType) { m_oAnswers.push_back(a_eType); });
        ShowAndSettle(popup);
        return popup;
    }
    std::string CountText(CRetryPopup* a_oPopup) { return Child<eng::Text>(a_oPopup, "Countdown")->text(); }
    eng::Button* Btn(CRetryPopup* a_oPopup, std::string_view a_oName) {
        return Child<eng::Button>(a_oPopup, a_oName);
    }

    std::vector<ERetryPopupCallbackType> m_oAnswers;
};

TEST_F(CRetryPopupTest, HeartsShowTheContinuesLeft) {
    // With no continue used both hearts show; with one used the first is hidden and the second
    // stays.
    for (int used : {0, 1}) {
        CRetryPopup* popup = Open(used);
        EXPECT_EQ(Child<eng::Image>(popup, "HeartIconImg_01")->gameObject()->activeSelf(), used < 1) << used;
        EXPECT_TRUE(Child<eng::Image>(popup, "HeartIconImg_02")->gameObject()->activeSelf()) << used;
        EXPECT_EQ(Child<eng::Text>(popup, "NumberText")->text(), "300");
        popup->ClosePopup();
        Step(30);
    }
}

TEST_F(CRetryPopupTest, CountsDownOnRealTimeAndDeclinesAboutSixSecondsAfterOpening) {
    CRetryPopup* popup = Open(0);
    // Starts with the text seen after the animation and adds a text only when it differs from the
    // last one, so a skipped, repeated or reversed number would change the list.
    std::vector<std::string> shown{CountText(popup)};
    // Counts from the end of the show animation, hence the subtraction below: 360 frames less 21
    // gives 339, give or take 3.
    int frames = 0;
    // The limit of 600 frames, ten seconds, ends the loop if no answer comes.
    while (m_oAnswers.empty() && frames < 600) {
        Step();
        ++frames;
        if (CountText(popup) != shown.back()) shown.push_back(CountText(popup));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    ASSERT_EQ(m_oAnswers, std::vector<ERetryPopupCallbackType>{ERetryPopupCallbackType::CANCEL});
    // Opened and shown above; the countdown reaches 0 after 5 s and declines 1 s later.
    EXPECT_NEAR(frames, Frames(6.0f) - Frames(0.35f), 3);
    EXPECT_FALSE(Btn(popup, "AdsBtn")->interactable());
    EXPECT_FALSE(Btn(popup, "CancelText")->interactable());
}

TEST_F(CRetryPopupTest, CoinContinuePaysFadesTheFirstUnusedHeartAndAnswersOnce) {
    // One continue is used, so the heart that fades is the second one.
    CRetryPopup* popup = Open(1);
    Click(Btn(popup, "CoinBtn"));
    EXPECT_EQ(Coins(), 700);
    Click(Btn(popup, "CoinBtn"));
    Click(Btn(popup, "CancelText"));
    EXPECT_EQ(Coins(), 700);
    // The answer comes after the heart's fade: 17 frames are enough for the quarter-second fade
    // but not for the answer, which has arrived by 34.
    Step(Frames(0.25f) + 2);
    EXPECT_TRUE(m_oAnswers.empty());
    auto* heart = Child<eng::Image>(popup, "HeartIconImg_02");
    EXPECT_NEAR(heart->color().a, 0, 1e-3);
    EXPECT_NEAR(heart->gameObject()->transform()->localScale().x, 2, 1e-3);
    Step(Frames(0.25f) + 2);
    EXPECT_EQ(m_oAnswers, std::vector<ERetryPopupCallbackType>{ERetryPopupCallbackType::COIN});
    Step(Frames(6));
    EXPECT_EQ(m_oAnswers.size(), 1u); // the stopped countdown never declines afterwards
}

TEST_F(CRetryPopupTest, CoinsThatWentAwayAfterTheOfferOpenedBuyNothing) {
    // One coin short of the price, so the button is disabled from the start.
    SetCoins(299);
    CRetryPopup* low = Open(0);
    EXPECT_FALSE(Btn(low, "CoinBtn")->interactable());
    low->ClosePopup();
    Step(30);

    SetCoins(300);
    CRetryPopup* popup = Open(0);
    ASSERT_TRUE(Btn(popup, "CoinBtn")->interactable());
    SetCoins(100);
    // Invoked directly because Click skips a disabled button; this way the popup's own check of
    // the wallet is what stops the purchase.
    Btn(popup, "CoinBtn")->onClick().Invoke();
    Step(Frames(1));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(m_oAnswers.empty());
    EXPECT_FALSE(Btn(popup, "CoinBtn")->interactable());
    EXPECT_EQ(popup->Count(), 4); // the offer still counts down
}

TEST_F(CRetryPopupTest, DesktopAdsContinueNeedsNoAdvertisement) {
    CRetryPopup* popup = Open(0);
    Click(Btn(popup, "AdsBtn"));
    Step(Frames(0.5f) + 4);
    EXPECT_EQ(m_oAnswers, std::vector<ERetryPopupCallbackType>{ERetryPopupCallbackType::ADS});
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(CRetryPopupTest, WithoutAnAdvertisementThePhoneDeclines) {
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    CRetryPopup* popup = Open(0);
    Click(Btn(popup, "AdsBtn"));
    Step(Frames(0.25f) + 2);
    // The platform is global state, so it is put back before the check and later tests run on the
    // desktop again.
    eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(m_oAnswers, std::vector<ERetryPopupCallbackType>{ERetryPopupCallbackType::CANCEL});
}

TEST_F(CRetryPopupTest, BackKeyLeavesTheOfferUp) {
    CRetryPopup* popup = Open(0);
    m_pNav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    Step(30);
    EXPECT_FALSE(popup->IsClose);
    EXPECT_TRUE(m_oAnswers.empty());
}

} // namespace
