#include "framework/UIFixture.h"

#include "engine/base/JsonRead.h"
#include "engine/core/ComponentFactory.h"
#include "engine/time/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/popup/CPopup.h"
#include "framework/popup/FuncCreate.h"

#include <algorithm>

namespace {

class TestPopup : public CPopup {
public:
    int m_nShown = 0;
    int m_nClosed = 0;
    // Open writes showTimeScale into the prefab node, and it arrives here. A node without the key
    // keeps the value the popup already had.
    void Load(const nlohmann::json& a_oData) override {
        ShowTimeScale = eng::json::Get(a_oData, "showTimeScale", ShowTimeScale);
    }

protected:
    void OnShowPopup() override { ++m_nShown; }
    void OnClosePopup() override { ++m_nClosed; }
};

class CPopupTest : public UIFixture {
protected:
    CPopupTest() {
        // The prefab names its component by this string, so the type has to be registered before
        // the first Open builds a popup from it.
        eng::ComponentFactory::Register<TestPopup>("TestPopup");
        // Contents with a close button at (100, 50) from the centre, 120 x 60.
        m_oPrefab = AddPrefab("Prefabs/Test/TestPopup",
                              {{"name", "TestPopup"},
                               {"rect", Rect({0, 0}, {720, 1280})},
                               {"components", {{{"type", "TestPopup"}}}},
                               {"children",
                                {{{"name", "Contents"},
                                  {"rect", Rect({0, 0}, {400, 300})},
                                  {"children",
                                   {{{"name", "CloseBtn"},
                                     {"rect", Rect({100, 50}, {120, 60})},
                                     {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}}}}});
    }

    // Builds a popup that is created but not yet shown. Its time scale counts from this call on,
    // before Show.
    TestPopup* Open(const std::string& a_oName, float a_fShowTimeScale = 0) {
        // This is a copy, since auto drops a reference, so one test can open popups with different
        // time scales without changing the shared prefab.
        auto root = m_oPrefab->root();
        // Index 0 is the TestPopup entry, the sole component on the prefab's root node. Another
        // component put before it would receive the value instead.
        root["components"][0]["showTimeScale"] = a_fShowTimeScale;
        eng::Prefab prefab(m_oPrefab->path(), root);
        auto* popup =
            Func::CreatePopup<TestPopup>(a_oName, &prefab, m_pPopupRoot, KDefine::B_POS_MIDDLE_CENTER);
        EXPECT_TRUE(popup);
        return popup;
    }
    // A 100 x 100 button of the scene under the popup, at (100, 100), counting its clicks.
    void AddButtonUnder(int& a_nClicks) {
        // Call this before Open: both objects hang under m_pPopupRoot, and the button has to be
        // the earlier sibling to lie under the popup.
        eng::GameObject* under = eng::GameObject::Create("Under", m_pPopupRoot, true);
        under->rectTransform()->SetAnchoredPosition({100, 100});
        under->rectTransform()->SetSizeDelta({100, 100});
        under->AddComponent<eng::Image>();
        // The listener holds a reference to the caller's counter, which must outlive the last
        // click.
        under->AddComponent<eng::Button>()->onClick().AddListener([&a_nClicks] { ++a_nClicks; });
    }
    void Show(TestPopup* a_oPopup) {
        // Both counters belong to the fixture, not to a popup, so with two popups shown they hold
        // the sum for both.
        a_oPopup->ShowPopup([this](CPopup*) { ++m_nShowCallbacks; },
                            [this](CPopup*) { ++m_nCloseCallbacks; });
    }
    static float ContentScale(const CPopup* a_oPopup) {
        return a_oPopup->ContentRoot()->transform()->localScale().x;
    }
    // Steps until the popup's object is gone; the frames stepped.
    int StepUntilGone(eng::Ref<eng::GameObject> a_oObject) {
        // The Ref turns false when the engine destroys its object, which ends the wait. The
        // caller's pointer to the popup must not be used after that.
        return StepUntil([&] { return !a_oObject; });
    }

    std::shared_ptr<const eng::Prefab> m_oPrefab;
    int m_nShowCallbacks = 0;
    int m_nCloseCallbacks = 0;
};

TEST_F(CPopupTest, CreationPushesThePopupStopsTimeAndLaysTheBlockerUnderTheContent) {
    TestPopup* popup = Open("Popup");
    EXPECT_EQ(m_pNav->TopComponent(), popup);
    // Time stands still although Show has not been called.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(ContentScale(popup), KDefine::U_MIN_SCALE_POPUP);

    eng::GameObject* responder = popup->TouchResponder();
    ASSERT_TRUE(responder);
    EXPECT_EQ(responder->name(), "PopupTouchResponder_Popup");
    // Child 0 comes before Contents, so the blocker is drawn and hit behind the popup's own
    // buttons.
    EXPECT_EQ(popup->gameObject()->child(0), responder);
    EXPECT_EQ(responder->rectTransform()->size(), (eng::Vec2{720, 1280}));
    const eng::Vec3 centre = responder->transform()->position();
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const eng::Color bg = popup->BGImg()->color();
    // The alpha of 0 keeps the background invisible until the show animation brings in its colour.
    EXPECT_EQ(bg, (eng::Color{0.14f, 0.3f, 0.4f, 0}));
}

TEST_F(CPopupTest, ShowScalesUpWithOvershootOnRealTimeAndEndsAtExactlyOne) {
    TestPopup* popup = Open("Popup");
    Show(popup);
    float largest = 0;
    const int frames = StepUntil([&] {
        // The scale is sampled after each frame because the overshoot is over by the time the
        // callback comes.
        largest = std::max(largest, ContentScale(popup));
        return m_nShowCallbacks > 0;
    });
    // Begun at the end of the first frame, 0.35 s (21 frames) of real time from the next.
    EXPECT_GE(frames, 22);
    EXPECT_LE(frames, 24);
    // With the time scale still at 0, an animation on game time would never have ended, so this
    // also proves the use of real time.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_GT(largest, 1.01f);
    EXPECT_TRUE(popup->IsShow);
    EXPECT_EQ(popup->m_nShown, 1);
    // Compared without tolerance: the animation has to finish by setting 1 itself, not a value
    // close to it.
    EXPECT_EQ(ContentScale(popup), 1);
    EXPECT_EQ(popup->BGImg()->color(), KDefine::G_DEF_COLOR_POPUP_BG);
}

TEST_F(CPopupTest, CloseScalesDownCallsBackOnceAndDestroysThePopup) {
    TestPopup* popup = Open("Popup");
    Show(popup);
    StepUntil([&] { return popup->IsShow; });
    const eng::Ref<eng::GameObject> object = popup->gameObject();

    popup->ClosePopup();
    // The second call must change nothing. If it began another close, the callback count of 1
    // below would not hold.
    popup->ClosePopup();
    EXPECT_TRUE(popup->IsClose);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(m_pNav->TopComponent(), nullptr);
    // 18 frames are 0.3 s, short of the 0.35 s the scaling takes, so the popup must still exist,
    // be smaller than 1 and not have called back.
    Step(18);
    ASSERT_TRUE(object);
    EXPECT_LT(ContentScale(popup), 1);
    EXPECT_EQ(m_nCloseCallbacks, 0);

    const int frames = StepUntilGone(object);
    // 18 + 6 = 24 frames at most, the same upper limit as for showing.
    EXPECT_LE(frames, 6);
    EXPECT_EQ(m_nCloseCallbacks, 1);
}

TEST_F(CPopupTest, ClosingTheUpperOfTwoPopupsReturnsTheTimeScaleToTheLower) {
    TestPopup* lower = Open("Lower", 0.25f);
    Show(lower);
    StepUntil([&] { return lower->IsShow; });
    TestPopup* upper = Open("Upper");
    Show(upper);
    StepUntil([&] { return upper->IsShow; });
    EXPECT_EQ(eng::Time::timeScale(), 0);

    upper->ClosePopup();
    // The value comes from the lower popup, which is still open, and not from the normal 1. It
    // returns before the upper one has finished scaling down.
    EXPECT_EQ(eng::Time::timeScale(), 0.25f);
    EXPECT_EQ(m_pNav->TopComponent(), lower);
    StepUntilGone(upper->gameObject());
    EXPECT_FALSE(lower->IsClose);
    // Checked again after the destruction, which must not set the time scale a second time.
    EXPECT_EQ(eng::Time::timeScale(), 0.25f);
}

TEST_F(CPopupTest, ClosingTheLowerOfTwoPopupsClosesBoth) {
    TestPopup* lower = Open("Lower");
    TestPopup* upper = Open("Upper");
    Show(lower);
    Show(upper);
    StepUntil([&] { return lower->IsShow && upper->IsShow; });
    // Taken while upper is alive, since both popups will be gone when it is read.
    const eng::Ref<eng::GameObject> upperObject = upper->gameObject();

    lower->ClosePopup();
    // Taking an entry off the navigation stack also takes off those above it, and that is how the
    // upper popup learns that it has to close.
    EXPECT_TRUE(upper->IsClose);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(m_pNav->ComponentInfoList().empty());
    StepUntilGone(lower->gameObject());
    // Both scale-downs began in the same call, so the upper object has to be gone when the lower
    // one is.
    EXPECT_FALSE(upperObject);
    EXPECT_EQ(m_nCloseCallbacks, 2);
}

TEST_F(CPopupTest, APopupWithShowTimeScaleOneLeavesTheGameRunning) {
    TestPopup* popup = Open("Popup", 1);
    Show(popup);
    const double start = eng::Time::time();
    StepUntil([&] { return popup->IsShow; });
    EXPECT_EQ(eng::Time::timeScale(), 1);
    // Showing takes 0.35 s, so game time running at full speed moves on by more than 0.3 s.
    // Stopped time would give 0.
    EXPECT_GT(eng::Time::time() - start, 0.3);
}

TEST_F(CPopupTest, TheBackKeyClosesOnlyTheTopPopupWithoutItsAnswer) {
    TestPopup* lower = Open("Lower");
    TestPopup* upper = Open("Upper");
    // Neither popup has been shown, so the back key has to work on a popup that is merely created.
    m_pNav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    EXPECT_TRUE(upper->IsClose);
    EXPECT_FALSE(lower->IsClose);
    EXPECT_EQ(m_pNav->TopComponent(), lower);
    EXPECT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(CPopupTest, ADelayedShowWaitsOnRealTimeAndNeverComesAfterClosingBegan) {
    TestPopup* popup = Open("Popup");
    popup->ShowAnimationDelay = 0.5f;
    Show(popup);
    // The delay of 0.5 s is 30 frames. After 29 the scale must be untouched, and after 32 it must
    // have begun to grow.
    Step(29);
    EXPECT_EQ(ContentScale(popup), KDefine::U_MIN_SCALE_POPUP);
    Step(3);
    EXPECT_GT(ContentScale(popup), KDefine::U_MIN_SCALE_POPUP);

    TestPopup* other = Open("Other");
    eng::Ref<TestPopup> otherRef(other);
    other->ShowAnimationDelay = 0.5f;
    Show(other);
    Step(5);
    other->ClosePopup();
    // 60 frames outlast both the 25 left of the delay and the scale-down, so a show that was still
    // pending would have come by now.
    Step(60);
    EXPECT_FALSE(otherRef); // closed and destroyed without ever being shown
    EXPECT_TRUE(popup->IsShow);
    // The one callback is that of the first popup, which had time to finish in the same frames.
    EXPECT_EQ(m_nShowCallbacks, 1);
}

TEST_F(CPopupTest, APopupDestroyedOtherwiseLeavesTheStackWithoutItsCloseCallback) {
    TestPopup* lower = Open("Lower");
    TestPopup* upper = Open("Upper");
    Show(upper);
    // Five frames leave the upper popup in the middle of scaling up, so a tween is running when
    // its object is destroyed.
    Step(5);
    eng::Destroy(upper->gameObject());
    Step(30);
    EXPECT_EQ(m_pNav->TopComponent(), lower);
    EXPECT_EQ(m_nCloseCallbacks, 0);
    // Lower was never shown and has no tween, so a count above 0 would mean that one outlived its
    // popup.
    EXPECT_EQ(eng::TweenSystem::Current()->ActiveCount(), 0u);
}

TEST_F(CPopupTest, TheCloseButtonClosesAndTheBlockerSwallowsTouchesOutsideTheContent) {
    int underClicks = 0;
    AddButtonUnder(underClicks);

    TestPopup* popup = Open("Popup");
    Show(popup);
    StepUntil([&] { return popup->IsShow; });
    // The content is 400 x 300 around (360, 640), so it spans x 160 to 560 and y 490 to 790. This
    // tap falls outside it, on the blocker and above the other button.
    Tap({100, 100});
    EXPECT_EQ(underClicks, 0);
    EXPECT_FALSE(popup->IsClose);

    // The centre of the close button: 360 + 100 and 640 + 50.
    Tap({460, 690});
    EXPECT_TRUE(popup->IsClose);
}

// While it scales away a closing popup still blocks: a tap in that time is swallowed, and
// what lies under it takes taps again once the popup is destroyed.
TEST_F(CPopupTest, AClosingPopupBlocksTapsUntilItIsDestroyed) {
    int underClicks = 0;
    AddButtonUnder(underClicks);

    TestPopup* popup = Open("Popup");
    Show(popup);
    StepUntil([&] { return popup->IsShow; });
    eng::Ref<eng::GameObject> object(popup->gameObject());
    popup->ClosePopup();
    Step();
    Tap({100, 100});
    EXPECT_TRUE(object) << "the tap came after the close animation";
    EXPECT_EQ(underClicks, 0);
    StepUntil([&] { return !object; });
    Tap({100, 100});
    EXPECT_EQ(underClicks, 1);
}

} // namespace
