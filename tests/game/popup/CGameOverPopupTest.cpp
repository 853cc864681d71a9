#include "game/popup/CGameOverPopup.h"

#include "GamePopupFixture.h"

#include "engine/ui/Image.h"

namespace {

class CGameOverPopupTest : public GamePopupFixture {
protected:
    CGameOverPopup* Open(int a_nScore) {
        // The fixture's provider hands out a copy of m_stGame on each call, so the score has to be
        // set before the popup is created and initialised.
        m_stGame.m_nScore = a_nScore;
        CGameOverPopup* popup = Create<CGameOverPopup>("GameOverPopup", "GS_GameOverPopup");
        popup->Init(a_nScore);
        popup->ShowPopup(nullptr, nullptr);
        return popup;
    }
    static bool IsParticleActive(CGameOverPopup* a_oPopup) {
        return a_oPopup->ContentRoot()->Find("CoinParticle")->activeSelf();
    }
};

TEST_F(CGameOverPopupTest, PaysTheBonusOnceAndFliesTheCoins) {
    CUserInfoStorage::Instance()->UserInfo().SetBestScore(5000);
    m_stGame.m_nBestBlockType = 1024;
    CGameOverPopup* popup = Open(1234);
    EXPECT_EQ(popup->NumBonusCoins(), 6);
    EXPECT_EQ(Coins(), 1006);
    EXPECT_EQ(Child<eng::Text>(popup, "ScoreText")->text(), "1234");
    EXPECT_EQ(Child<eng::Text>(popup, "NumCoinsText")->text(), "+ 6");
    EXPECT_EQ(Child<eng::Text>(popup, "BestScoreText")->text(), "5000");
    eng::GameObject* best = popup->ContentRoot()->Find("BestBlockImg");
    EXPECT_TRUE(best->activeSelf());
    // The best block's value is written out whatever its face shows.
    const eng::Text* bestText = best->GetComponentInChildren<eng::Text>(true);
    EXPECT_EQ(bestText->text(), "1024");
    EXPECT_TRUE(bestText->gameObject()->activeSelf());
    EXPECT_EQ(best->GetComponent<eng::Image>()->sprite()->name(), "GS_BlockPlain_1024"); // one number shown

    Step(Frames(0.5f) - 2);
    EXPECT_FALSE(IsParticleActive(popup));
    Step(4);
    EXPECT_TRUE(IsParticleActive(popup));
    EXPECT_EQ(Coins(), 1006);
}

TEST_F(CGameOverPopupTest, NoBasisNoBonusAndNoBestBlockBeforeAnyMerge) {
    // Drops the fixture's BONUS_COIN_BASIS; with it, 5000 points would be worth 25 coins.
    CValueTable::Instance()->Reset();
    m_stGame.m_nBestBlockType = -1;
    CGameOverPopup* popup = Open(5000);
    EXPECT_EQ(popup->NumBonusCoins(), 0);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(popup->ContentRoot()->Find("BestBlockImg")->activeSelf());
    Step(Frames(2));
    EXPECT_FALSE(IsParticleActive(popup));
}

TEST_F(CGameOverPopupTest, BackKeyLeavesTheResultUp) {
    CGameOverPopup* popup = Open(10);
    Step(30);
    m_pNav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    Step(30);
    EXPECT_FALSE(popup->IsClose);
}

} // namespace
