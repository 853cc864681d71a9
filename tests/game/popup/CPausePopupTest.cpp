/*
 * Drives the pause, pause menu and ready popups through their buttons, the back key and a touch,
 * and checks what each one answers to its callback. The two pause popups share the callback made
 * by Record, which appends to m_oAnswers, so a test can tell a single answer from a repeated one
 * or from none. Coins are compared with the fixture's starting 1000.
 */
#include "game/popup/CPausePopup.h"
#include "game/popup/CPauseMenuPopup.h"
#include "game/popup/CReadyPopup.h"
#include "services/CGameCenterManager.h"
#include "services/CServicesLog.h"

#include "GamePopupFixture.h"

#include <vector>

namespace {

class CPausePopupTest : public GamePopupFixture {
protected:
    std::vector<EPausePopupCallbackType> m_oAnswers;
    // The callback keeps a pointer to the fixture, so it must not be called after the test has
    // ended.
    CPausePopup::PauseCallback Record() {
        return [this](CPausePopup*, EPausePopupCallbackType a_eType) { m_oAnswers.push_back(a_eType); };
    }
};

TEST_F(CPausePopupTest, RetryPaysTheBonusForTheScoreAndAnswersOnce) {
    m_stGame.m_nScore = 1000;
    CPausePopup* popup = Create<CPausePopup>("PausePopup", "GS_PausePopup");
    popup->Init(Record());
    ShowAndSettle(popup);
    Click(Child<eng::Button>(popup, "RetryBtn"));
    // A second button pressed after the choice: the list must still hold RETRY alone, and the
    // bonus of 1000 / 200 = 5 coins must be paid once.
    Click(Child<eng::Button>(popup, "ContinueBtn"));
    EXPECT_EQ(Coins(), 1005);
    EXPECT_EQ(m_oAnswers, std::vector<EPausePopupCallbackType>{EPausePopupCallbackType::RETRY});
}

TEST_F(CPausePopupTest, CloseButtonContinuesAndTheBackKeyIsIgnored) {
    CPausePopup* popup = Create<CPausePopup>("PausePopup", "GS_PausePopup");
    popup->Init(Record());
    ShowAndSettle(popup);
    m_pNav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    // Half a second at 60 frames a second, so a close that started late would show as well.
    Step(30);
    EXPECT_FALSE(popup->IsClose);
    Click(Child<eng::Button>(popup, "CloseBtn"));
    EXPECT_EQ(m_oAnswers, std::vector<EPausePopupCallbackType>{EPausePopupCallbackType::CONTINUE});
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(CPausePopupTest, PauseMenuShowsTheScoreAndTheBackKeyClosesItWithoutAnswer) {
    CGameCenterManager* leaderboard = CGameCenterManager::Instance();
    // Switched on just around Init, since the score is reported there and not when the popup is
    // shown; the manager is a singleton, so the flag goes back before the other checks.
    leaderboard->IsInit = true;
    CPauseMenuPopup* popup = Create<CPauseMenuPopup>("PauseMenuPopup", "GS_PauseMenuPopup");
    popup->Init(4096, Record());
    leaderboard->IsInit = false;
    EXPECT_EQ(CServicesLog::Instance().LeaderboardScore(), 4096); // reported on opening
    ShowAndSettle(popup);
    EXPECT_EQ(Child<eng::Text>(popup, "ScoreText")->text(), "4096");
    EXPECT_FALSE(popup->ContentRoot()->Find("TestUIs")->activeSelf());
    m_pNav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    Step();
    EXPECT_TRUE(popup->IsClose);
    EXPECT_TRUE(m_oAnswers.empty());
}

TEST_F(CPausePopupTest, ReadyPopupAnswersATouchAnywhere) {
    int answers = 0;
    CReadyPopup* popup = Create<CReadyPopup>("ReadyPopup", "GS_ReadyPopup");
    popup->Init([&answers](CReadyPopup* a_oSender) {
        ++answers;
        // The popup is closed from inside its own callback, so the callback must stay usable while
        // ClosePopup runs.
        a_oSender->ClosePopup();
    });
    popup->ShowPopup(nullptr, nullptr);
    Step(2);
    EXPECT_TRUE(popup->IsShow);
    EXPECT_FLOAT_EQ(popup->BGImg()->color().a, KDefine::G_DEF_COLOR_POPUP_BG.a);
    Tap({60, 1200});
    EXPECT_EQ(answers, 1);
}

} // namespace
