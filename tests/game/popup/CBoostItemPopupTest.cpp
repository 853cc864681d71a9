#include "game/popup/CBoostItemPopup.h"

#include "GamePopupFixture.h"

#include "engine/ui/ScreenSpace.h"

#include <algorithm>
#include <cmath>

namespace {

class CBoostItemPopupTest : public GamePopupFixture {
protected:
    CBoostItemPopup* Open() {
        CBoostItemPopup* popup = Create<CBoostItemPopup>("BoostItemPopup", "GS_BoostItemPopup");
        popup->Init([this](CBoostItemPopup*) { ++m_nAnswers; });
        ShowAndSettle(popup);
        return popup;
    }
    // The two boost panels use the same child names, so the search starts at the panel; from the
    // content root a name would not tell them apart.
    eng::Button* PanelBtn(CBoostItemPopup* a_oPopup, std::string_view a_oPanel, std::string_view a_oName) {
        eng::GameObject* panel = a_oPopup->ContentRoot()->Find(a_oPanel);
        return panel->Find(a_oName)->GetComponent<eng::Button>();
    }
    bool IsChecked(CBoostItemPopup* a_oPopup, std::string_view a_oPanel) {
        return a_oPopup->ContentRoot()->Find(a_oPanel)->Find("CheckImg")->activeSelf();
    }
    int m_nAnswers = 0;
};

TEST_F(CBoostItemPopupTest, CoinsBuyEachBoostOnceAndTheButtonsFollowTheWallet) {
    SetCoins(500);
    CBoostItemPopup* popup = Open();
    EXPECT_FALSE(IsChecked(popup, "BoostItemAUI"));
    EXPECT_FALSE(PanelBtn(popup, "BoostItemAUI", "AdsBtn")->interactable());
    Click(PanelBtn(popup, "BoostItemAUI", "CoinBtn"));
    EXPECT_TRUE(CGameInfoStorage::Instance()->IsBuyBoostItemA);
    EXPECT_TRUE(IsChecked(popup, "BoostItemAUI"));
    // Boost A costs 400, so 500 coins leave 100.
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(PanelBtn(popup, "BoostItemAUI", "CoinBtn")->interactable());
    // Invoke reaches the handler although the button is disabled, so the purchase must be refused
    // there as well.
    PanelBtn(popup, "BoostItemAUI", "CoinBtn")->onClick().Invoke();
    EXPECT_EQ(Coins(), 100);

    // 100 coins do not buy boost B (200), even when the button is pressed anyway.
    EXPECT_FALSE(PanelBtn(popup, "BoostItemBUI", "CoinBtn")->interactable());
    PanelBtn(popup, "BoostItemBUI", "CoinBtn")->onClick().Invoke();
    EXPECT_FALSE(CGameInfoStorage::Instance()->IsBuyBoostItemB);
    EXPECT_EQ(Coins(), 100);

    // The buttons follow the wallet within 0.35 s.
    SetCoins(250);
    // The wallet was changed from outside the popup, so the buttons learn of it only at their next
    // refresh. The extra frame covers a refresh that falls right on the limit.
    Step(Frames(0.35f) + 1);
    EXPECT_TRUE(PanelBtn(popup, "BoostItemBUI", "CoinBtn")->interactable());
}

TEST_F(CBoostItemPopupTest, ACoinButtonPressedWithoutEnoughCoinsShakesItsPrice) {
    SetCoins(100);
    CBoostItemPopup* popup = Open();
    eng::Button* coin = PanelBtn(popup, "BoostItemBUI", "CoinBtn");
    ASSERT_FALSE(coin->interactable());
    eng::RectTransform* price = coin->gameObject()->Find("NumberText")->rectTransform();
    const eng::Vec2 home = price->anchoredPosition();
    Tap(eng::ScreenPointOf(coin->gameObject()));
    float farthest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        farthest = std::max(farthest, std::abs(price->anchoredPosition().x - home.x));
    }
    EXPECT_GT(farthest, 5);
    EXPECT_EQ(price->anchoredPosition(), home); // back in its place
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(CGameInfoStorage::Instance()->IsBuyBoostItemB);
}

TEST_F(CBoostItemPopupTest, StartClosesAndAnswersWhenGone) {
    CBoostItemPopup* popup = Open();
    Click(popup->ContentRoot()->Find("StartBtn")->GetComponent<eng::Button>());
    // The click only starts the closing; the answer is due when the popup is gone.
    EXPECT_EQ(m_nAnswers, 0);
    Step(30);
    EXPECT_EQ(m_nAnswers, 1);
}

TEST_F(CBoostItemPopupTest, NoAnswerBeforeTheApplicationIsInitialised) {
    // Cleared before the popup is opened, so the flag is off for its whole life. Closing still
    // runs, but the answer is withheld.
    CSceneManager::IsInit = false;
    CBoostItemPopup* popup = Open();
    popup->ClosePopup();
    Step(30);
    EXPECT_EQ(m_nAnswers, 0);
}

} // namespace
