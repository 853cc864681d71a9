/*
 * Presses, leaves and releases one button, and checks the three feedback components that react to
 * it: tint, scale and sound. All three share the button's pointer events but keep their own state,
 * so tests read colours, scale and sound players separately. Tint and scale take 15 frames to
 * reach their target, so tests step 16 or more frames before comparing final values. The
 * constructor builds the button and lets the first fade finish, which gives each test a settled
 * start.
 */
#include "framework/UIFixture.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/CSndManager.h"
#include "framework/touch/CExtensionButton.h"
#include "framework/touch/CTouchFader.h"
#include "framework/touch/CTouchScaler.h"
#include "framework/touch/CTouchSndPlayer.h"

namespace {

// The middle of the button, which covers x from 120 to 280 and y from 260 to 340. The other point
// lies well outside it.
const eng::Vec2 kCentre{200, 300};
const eng::Vec2 kOutside{600, 1000};

// A button at (200, 300), 160 x 80, with an icon and a label, the three feedback
// components and a click counter.
class CTouchFaderTest : public UIFixture {
protected:
    CTouchFaderTest() {
        // Gives the touch sounds a known shared volume and makes sure the manager exists before
        // the button is built.
        CSndManager::Instance()->SetFXSndsVolume(1, true);
        eng::Prefab prefab(
            "Prefabs/Test/Btn",
            {{"name", "Btn"},
             {"rect", Rect({200, 300}, {160, 80})},
             {"components",
              {{{"type", "Image"}, {"color", {1, 0.8, 0.6, 1}}},
               {{"type", "Button"}},
               {{"type", "CTouchFader"}},
               {{"type", "CTouchScaler"}},
               {{"type", "CTouchSndPlayer"}}}},
             {"children",
              {{{"name", "Icon"}, {"rect", Rect({-50, 0}, {40, 40})}, {"components", {{{"type", "Image"}}}}},
               {{"name", "Label"},
                {"rect", Rect({20, 0}, {80, 40})},
                {"components", {{{"type", "Text"}, {"text", "Go"}}}}}}}});
        m_pBtn = eng::Instantiate(prefab, m_pPopupRoot);
        m_pButton = m_pBtn->GetComponent<eng::Button>();
        m_pButton->onClick().AddListener([this] { ++m_nClicks; });
        m_pFader = m_pBtn->GetComponent<CTouchFader>();
        m_pScaler = m_pBtn->GetComponent<CTouchScaler>();
        Step(30); // past the fade the enable hook starts
    }

    // Index 0 is the button's own image, 1 the icon and 2 the label. A wrong index throws instead
    // of reading past the end.
    eng::Color Colour(int a_nGraphic) const {
        std::vector<eng::Graphic*> graphics;
        m_pBtn->GetComponentsInChildren(graphics, true);
        return graphics.at(a_nGraphic)->color();
    }
    float Scale() const { return m_pBtn->transform()->localScale().x; }
    // How many players of the clip there are and how many are playing.
    std::pair<int, int> Players(std::string_view a_oPath) const {
        std::pair<int, int> out;
        CSndManager::Instance()->EnumerateFXSnds([&](const std::string& a_oClip, CSnd* a_oSnd) {
            if (a_oClip != a_oPath) return;
            ++out.first;
            // The flag counts as 0 or 1, so the second number is the count of players still
            // sounding.
            out.second += a_oSnd->IsPlaying();
        });
        return out;
    }

    eng::GameObject* m_pBtn = nullptr;
    eng::Button* m_pButton = nullptr;
    CTouchFader* m_pFader = nullptr;
    CTouchScaler* m_pScaler = nullptr;
    int m_nClicks = 0;
    const eng::Color m_stOrigin{1, 0.8f, 0.6f, 1};
    // Must stay below m_stOrigin, since members are initialized in the order of their declaration
    // and this one is computed from it.
    const eng::Color m_stSelect = m_stOrigin * KDefine::U_DEF_COLOR_SELECT;
};

TEST_F(CTouchFaderTest, CreationReadsTheOriginAndSwitchesTheButtonsOwnTintOff) {
    EXPECT_EQ(m_pFader->OriginColor, m_stOrigin);
    // Children are left out until recursion is switched on, so only the button's own image counts.
    EXPECT_EQ(m_pFader->NumGraphics(), 1);
    // The button's built-in tint would write to the same image as the fader, so only one of them
    // may be active.
    EXPECT_EQ(m_pButton->transition(), eng::ButtonTransition::None);
    EXPECT_EQ(m_pScaler->OriginScale, (eng::Vec3{1, 1, 1}));
}

TEST_F(CTouchFaderTest, APressTintsAndEnlargesOverAQuarterSecondOfRealTime) {
    // With game time stopped, any progress seen below must come from real time.
    eng::Time::SetTimeScale(0);
    Press(kCentre);
    Step();
    EXPECT_TRUE(m_pFader->IsTouch());
    EXPECT_EQ(Players(KDefine::U_SND_PATH_G_TOUCH_BEGAN), (std::pair<int, int>{1, 1}));
    Step(8);
    // Linear scale: about a half of the way after 0.133 s.
    EXPECT_NEAR(Scale(), 1 + 0.05f * 8 / 15, 0.005f);
    Step(8);
    EXPECT_FLOAT_EQ(Scale(), 1.05f);
    EXPECT_EQ(Colour(0), m_stSelect);
    EXPECT_EQ(Colour(1), eng::Color::White()); // only the first graphic
    EXPECT_EQ(Colour(2), eng::Color::White());

    Release(kCentre);
    Step();
    // Releasing over the button counts as a click and plays the ended sound, while the look fades
    // back.
    EXPECT_EQ(m_nClicks, 1);
    EXPECT_EQ(Players(KDefine::U_SND_PATH_G_TOUCH_ENDED), (std::pair<int, int>{1, 1}));
    Step(20);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(Colour(0), m_stOrigin);
}

TEST_F(CTouchFaderTest, APressReleasedOutsideReturnsToNormalWithoutTheEndedSound) {
    Press(kCentre);
    Step(20);
    // Leaving while still pressed restores the normal look, but the press itself goes on, which is
    // why moving back tints the button again.
    Move(kOutside);
    Step(20);
    EXPECT_EQ(Colour(0), m_stOrigin);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // Back over it while still pressed: pressed look again.
    Move(kCentre);
    Step(20);
    EXPECT_EQ(Colour(0), m_stSelect);
    Move(kOutside);
    Step();
    Release(kOutside);
    Step(20);
    EXPECT_EQ(m_nClicks, 0);
    EXPECT_EQ(Colour(0), m_stOrigin);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(m_pFader->IsTouch());
    EXPECT_FALSE(m_pScaler->IsTouch());
    // Coming back over the button does not repeat the began sound; it belongs to the press, not to
    // the entry.
    EXPECT_EQ(Players(KDefine::U_SND_PATH_G_TOUCH_BEGAN).first, 1);
    EXPECT_EQ(Players(KDefine::U_SND_PATH_G_TOUCH_ENDED).first, 0);
}

TEST_F(CTouchFaderTest, ADisabledButtonShowsTheDisabledTintAndIgnoresPresses) {
    // One call switches the button and its three feedback components together. Changing only the
    // button's own flag would not be enough for the checks below.
    CExtension::ExSetInteractable(m_pButton, false);
    EXPECT_FALSE(m_pButton->interactable());
    EXPECT_FALSE(m_pFader->enabled());
    EXPECT_FALSE(m_pScaler->enabled());
    EXPECT_FALSE(m_pBtn->GetComponent<CTouchSndPlayer>()->enabled());
    Step(20);
    // The disabled tint is multiplied with the original colour and not put in its place, and it is
    // reached by a fade, hence the frames before it.
    EXPECT_EQ(Colour(0), m_stOrigin * KDefine::U_DEF_COLOR_DISABLE);

    Press(kCentre);
    Step(20);
    Release(kCentre);
    Step();
    EXPECT_EQ(m_nClicks, 0);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // A disabled button gives no feedback at all: no click, no scaling and no sound.
    EXPECT_EQ(Players(KDefine::U_SND_PATH_G_TOUCH_BEGAN).first, 0);

    CExtension::ExSetInteractable(m_pButton, true);
    Step(20);
    // Enabling fades back to the colour read at creation, so the disabled tint was not taken as
    // the new origin.
    EXPECT_EQ(Colour(0), m_stOrigin);
}

TEST_F(CTouchFaderTest, RecursionTintsEveryGraphicAndSettingWithoutAnimationIsImmediate) {
    m_pFader->SetRecursive(true);
    // The set of graphics is rebuilt at once and now holds the image, the icon and the label.
    EXPECT_EQ(m_pFader->NumGraphics(), 3);
    const eng::Color red{1, 0, 0, 1};
    // With false the colour is written directly, so it can be compared without running a frame.
    m_pFader->SetColor(red, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Colour(i), red) << i;

    // The scaler has its own switch for this. The enter animation then jumps straight to 1.05.
    m_pScaler->IsIgnoreAnimation = true;
    m_pScaler->StartEnterAnimation();
    EXPECT_FLOAT_EQ(Scale(), 1.05f);
}

} // namespace
