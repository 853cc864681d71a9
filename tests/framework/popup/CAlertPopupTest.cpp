/*
 * Tests the alert popup from its template to its removal: texts, layout, button answers, the back
 * key and fonts. Open creates the popup from the cached prefab, and OpenShown also runs the show
 * animation to its end, which the tests that measure or tap rely on. Answers arrive through the
 * callback and collect in m_oAnswers. A closing popup is destroyed some frames later, so its
 * object is watched through an eng::Ref instead of the raw pointer.
 */
#include "framework/UIFixture.h"

#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "framework/popup/CAlertPopup.h"
#include "framework/popup/FuncCreate.h"

#include <optional>

namespace {

using DataList = std::map<std::string, std::string>;

// Texts are measured by the headless estimate: half an em per character, one em per line.
const std::string kTitle = "Notice";                                    // 6 x 20 = 120 x 40
// The 43 characters take 15 units each, and two lines of 30 give the height of 60 expected below.
const std::string kMsg = "The quick brown fox jumps over the lazy dog"; // 645 wide: 2 lines of 500

class CAlertPopupTest : public UIFixture {
protected:
    // The getter is static, so a font chosen by one test would otherwise carry over to the next.
    ~CAlertPopupTest() override { CAlertPopup::SetFontPathGetter(nullptr); }

    CAlertPopup* Open(DataList a_oData) {
        // The shared pointer is kept in a local because the creation call receives just the raw
        // pointer.
        auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_ALERT_POPUP));
        auto* alert = Func::CreateAlertPopup<CAlertPopup>(
            std::string(KDefine::U_OBJ_NAME_ALERT_POPUP), prefab.get(), m_pPopupRoot, a_oData,
            [this](CAlertPopup*, bool a_bIsOK) { m_oAnswers.push_back(a_bIsOK); });
        EXPECT_TRUE(alert);
        return alert;
    }
    CAlertPopup* OpenShown(DataList a_oData) {
        CAlertPopup* alert = Open(std::move(a_oData));
        alert->ShowPopup(nullptr, nullptr);
        // The popup counts as shown some frames after ShowPopup, so the engine is stepped until
        // then.
        StepUntil([&] { return alert->IsShow; });
        return alert;
    }
    static eng::Vec2 Pos(const eng::Graphic* a_oGraphic) {
        return a_oGraphic->rectTransform()->anchoredPosition();
    }
    static eng::Vec2 Size(const eng::Graphic* a_oGraphic) { return a_oGraphic->rectTransform()->size(); }
    // Where a graphic's centre is on the screen (reference units).
    static eng::Vec2 ScreenCentre(const eng::Graphic* a_oGraphic) {
        // World positions are measured from the middle of the 720 x 1280 screen and taps from its
        // bottom-left corner, hence the shift by half the screen: (0, 0) becomes (360, 640).
        return a_oGraphic->rectTransform()->LocalToWorld({0, 0, 0}).xy() + eng::Vec2{360, 640};
    }

    std::vector<bool> m_oAnswers;
};

TEST_F(CAlertPopupTest, InitFillsTheTextsAndAMissingKeyGivesAnEmptyText) {
    CAlertPopup* alert = Open({{"Title", kTitle}, {"Msg", kMsg}, {"OKBtnText", "OK"}});
    EXPECT_EQ(alert->gameObject()->name(), "AlertPopup");
    EXPECT_EQ(alert->TitleText()->text(), kTitle);
    EXPECT_EQ(alert->MsgText()->text(), kMsg);
    EXPECT_EQ(alert->OKBtnText()->text(), "OK");
    EXPECT_EQ(alert->CancelBtnText()->text(), "");
}

TEST_F(CAlertPopupTest, WithoutACancelTextASingleOKButtonIsCentredUnderTheMessage) {
    CAlertPopup* alert = OpenShown({{"Title", kTitle}, {"Msg", kMsg}, {"OKBtnText", "OK"}});
    EXPECT_EQ(Size(alert->MsgText()), (eng::Vec2{500, 60}));
    EXPECT_EQ(Size(alert->TitleText()), (eng::Vec2{130, 40}));
    EXPECT_EQ(Pos(alert->MsgText()), (eng::Vec2{0, 15}));
    // Half the message height, half the title height and a gap of 70 put the title's centre at
    // 120.
    EXPECT_EQ(Pos(alert->TitleText()), (eng::Vec2{0, 30 + 20 + 70}));
    // Here it is half the message, half the 84-unit button and a gap of 65, so the button's centre
    // lies 137 below the middle.
    EXPECT_EQ(Pos(alert->OKBtnImg()), (eng::Vec2{0, -(30 + 42 + 65)}));
    EXPECT_FALSE(alert->CancelBtnImg()->gameObject()->activeSelf());
    // w = max(500, min 460, title 120, buttons 210); h = max(60, 110, 120 + 20, 42 + 137).
    EXPECT_EQ(Size(alert->AlertPopupBGImg()), (eng::Vec2{500 + 75, 2 * 179 + 40}));
    EXPECT_EQ(Pos(alert->AlertPopupBGImg()), (eng::Vec2{0, 0}));
}

TEST_F(CAlertPopupTest, WithACancelTextTheButtonsStandSideBySide) {
    CAlertPopup* alert =
        OpenShown({{"Title", kTitle}, {"Msg", "Quit?"}, {"OKBtnText", "OK"}, {"CancelBtnText", "Cancel"}});
    // Msg 83 x 30; buttons 210 x 84 with a 40-unit gap.
    EXPECT_EQ(Pos(alert->OKBtnImg()), (eng::Vec2{-125, -(15 + 42 + 65)}));
    EXPECT_EQ(Pos(alert->CancelBtnImg()), (eng::Vec2{125, -(15 + 42 + 65)}));
    EXPECT_TRUE(alert->CancelBtnImg()->gameObject()->activeSelf());
    // w = max(83, 460, 130, 125 + 105 + 125 + 105); h = max(30, 110, 15 + 20 + 70 + 20, 42 + 122).
    EXPECT_EQ(Size(alert->AlertPopupBGImg()), (eng::Vec2{460 + 75, 2 * 164 + 40}));
}

TEST_F(CAlertPopupTest, EachButtonAnswersOnceAndCloses) {
    struct Case {
        const char* m_pButton;
        bool m_bAnswer;
    };
    for (const Case& c : {Case{"OKBtn", true}, Case{"CancelBtn", false}}) {
        m_oAnswers.clear();
        CAlertPopup* alert = OpenShown({{"Msg", "Quit?"}, {"OKBtnText", "OK"}, {"CancelBtnText", "Cancel"}});
        // This reference turns false once the object is destroyed, whereas the alert pointer must
        // not be used after that.
        const eng::Ref<eng::GameObject> object = alert->gameObject();
        const eng::Graphic* button = c.m_bAnswer ? alert->OKBtnImg() : alert->CancelBtnImg();
        // The place is worked out once, before the first tap, so the second tap needs nothing from
        // a popup that is already closing.
        const eng::Vec2 centre = ScreenCentre(button);
        Tap(centre);
        Tap(centre);
        // The second tap on the same spot must not add another answer.
        EXPECT_EQ(m_oAnswers, std::vector<bool>{c.m_bAnswer}) << c.m_pButton;
        StepUntil([&] { return !object; });
        EXPECT_FALSE(object) << c.m_pButton;
    }
}

TEST_F(CAlertPopupTest, TheBackKeyClosesTheAlertWithoutAnAnswer) {
    CAlertPopup* alert = OpenShown({{"Msg", "Quit?"}, {"OKBtnText", "OK"}, {"CancelBtnText", "Cancel"}});
    const eng::Ref<eng::GameObject> object = alert->gameObject();
    m_pNav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    // Checked before any step: the back key marks the popup as closing at once, and the pointer is
    // still valid here.
    EXPECT_TRUE(alert->IsClose);
    StepUntil([&] { return !object; });
    EXPECT_FALSE(object);
    EXPECT_TRUE(m_oAnswers.empty());
    // The time scale is global, so it has to be back at 1 once the popup is gone.
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

// Each of the four texts takes the language's font in its own weight: the bold title and
// buttons its bold face, the regular message the regular one.
TEST_F(CAlertPopupTest, TheFontOfTheLanguageGoesToAllFourTexts) {
    // The getter names just the regular face; the bold one expected for three of the texts has to
    // be derived from it. It is set before Open because the fonts are checked without stepping a
    // frame.
    CAlertPopup::SetFontPathGetter([] { return std::string("Fonts/NotoSansThai-Regular"); });
    CAlertPopup* alert = Open({{"Msg", "x"}});
    const std::pair<const eng::Text*, const char*> expected[] = {
        {alert->TitleText(), "Fonts/NotoSansThai-Bold"},
        {alert->MsgText(), "Fonts/NotoSansThai-Regular"},
        {alert->OKBtnText(), "Fonts/NotoSansThai-Bold"},
        {alert->CancelBtnText(), "Fonts/NotoSansThai-Bold"}};
    for (const auto& [text, font] : expected) {
        // Ends the test on a missing font, since the next line reads through the pointer.
        ASSERT_TRUE(text->font());
        EXPECT_EQ(text->font()->name(), font);
    }
}

} // namespace
