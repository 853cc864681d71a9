/*
 * Sends touches to the aiming layer while it covers a HUD button, and checks what it answers. A
 * touch that starts and ends on the button cancels with NONE, one on the board answers the item
 * and a world position, and one that wanders off the button answers nothing. The constructor
 * builds the button below the popup, Open hands it to the layer, and m_oAnswers and m_nClicks
 * record which of the two reacted. The last test covers the conversion from screen to world alone.
 */
#include "game/item/CGameItemUsePopup.h"

#include "../popup/GamePopupFixture.h"

#include "engine/core/ComponentFactory.h"
#include "engine/ui/Image.h"

#include <optional>

namespace {

// The aiming layer over a HUD item button at (110, 84), 112 x 112, that lies under the
// popup root as the game screen's bottom UI does. The aiming area is the template's.
class CGameItemUsePopupTest : public GamePopupFixture {
protected:
    CGameItemUsePopupTest() {
        eng::ComponentFactory::Register<CGameItemUsePopup>("CGameItemUsePopup");
        eng::GameObject* canvas = m_pPopupRoot->parent();
        eng::GameObject* hud = eng::GameObject::Create("BottomUIs", canvas, true);
        // First among the siblings means drawn first, so the popup root lies above the HUD and its
        // layer gets the touches.
        hud->SetSiblingIndex(0);
        // Moves the origin from the centre of the 720 x 1280 screen to its lower left corner. With
        // no size of its own, the HUD lets the button's position equal its screen position, which
        // BUTTON repeats.
        hud->rectTransform()->SetAnchoredPosition({-360, -640});
        hud->rectTransform()->SetSizeDelta({0, 0});
        eng::GameObject* object = eng::GameObject::Create("ItemABtn", hud, true);
        object->rectTransform()->SetAnchoredPosition({110, 84});
        object->rectTransform()->SetSizeDelta({112, 112});
        object->AddComponent<eng::Image>()->SetRaycastTarget(true);
        m_pButton = object->AddComponent<eng::Button>();
        // Counts real clicks, to show that the layer imitates the pressed look without setting off
        // the button.
        m_pButton->onClick().AddListener([this] { ++m_nClicks; });
    }
    CGameItemUsePopup* Open(EGameItemType a_eItemType = EGameItemType::ITEM_A) {
        auto* popup = Create<CGameItemUsePopup>("GameItemUsePopup", "GS_GameItemUsePopup");
        popup->Init(m_pButton, a_eItemType,
                    [this](CGameItemUsePopup*, EGameItemType a_eType, const eng::Vec3& a_stPos) {
                        m_oAnswers.push_back({a_eType, a_stPos});
                    });
        ShowAndSettle(popup);
        return popup;
    }

    static constexpr eng::Vec2 BUTTON{110, 84};
    static constexpr eng::Vec2 BOARD{360, 651};
    eng::Button* m_pButton = nullptr;
    int m_nClicks = 0;
    std::vector<std::pair<EGameItemType, eng::Vec3>> m_oAnswers;
};

TEST_F(CGameItemUsePopupTest, OnlyItsItemsPanelShows) {
    CGameItemUsePopup* popup = Open(EGameItemType::ITEM_B);
    EXPECT_FALSE(popup->ContentRoot()->Find("GameItemAUI")->activeSelf());
    EXPECT_TRUE(popup->ContentRoot()->Find("GameItemBUI")->activeSelf());
    // The background is fully transparent, so the board stays visible for aiming.
    EXPECT_EQ(popup->BGImg()->color().a, 0);
}

TEST_F(CGameItemUsePopupTest, ATouchOnTheButtonShowsItsPressedLookAndCancelsWithoutAClick) {
    Open();
    Press(BUTTON);
    Step();
    EXPECT_TRUE(m_pButton->isPressed());
    Release(BUTTON);
    Step();
    EXPECT_FALSE(m_pButton->isPressed());
    ASSERT_EQ(m_oAnswers.size(), 1u);
    // NONE is the answer for a cancelled use, not a missing answer.
    EXPECT_EQ(m_oAnswers[0].first, EGameItemType::NONE);
    EXPECT_EQ(m_nClicks, 0);
}

TEST_F(CGameItemUsePopupTest, ATouchThatLeavesTheButtonLetsItGoAndAnswersNothing) {
    Open();
    Press(BUTTON);
    Step();
    // The touch began on the button, so ending it on the board does not count as aiming there.
    Move(BOARD);
    Step();
    EXPECT_FALSE(m_pButton->isPressed());
    Release(BOARD);
    Step();
    EXPECT_TRUE(m_oAnswers.empty());
    EXPECT_EQ(m_nClicks, 0);
}

TEST_F(CGameItemUsePopupTest, ATouchOnTheBoardAnswersTheItemAndItsWorldPosition) {
    CGameItemUsePopup* popup = Open(EGameItemType::ITEM_B);
    Tap({360, 1240}); // over the HUD, outside the aiming area
    EXPECT_TRUE(m_oAnswers.empty());
    Tap(BOARD);
    ASSERT_EQ(m_oAnswers.size(), 1u);
    EXPECT_EQ(m_oAnswers[0].first, EGameItemType::ITEM_B);
    EXPECT_NEAR(m_oAnswers[0].second.x, 0, 1e-4);
    // One world unit is 100 screen units, measured from the centre: (651 - 640) / 100 = 0.11.
    EXPECT_NEAR(m_oAnswers[0].second.y, 0.11f, 1e-4);
    // A layer that applies its item takes no more touches.
    popup->IsEnable = false;
    Tap(BOARD);
    // With the layer disabled the button no longer cancels either, so the count stays at 1.
    Tap(BUTTON);
    EXPECT_EQ(m_oAnswers.size(), 1u);
}

TEST_F(CGameItemUsePopupTest, WorldPositionsAreClampedToTheScreen) {
    struct STCase {
        eng::Vec2 m_stScreen;
        eng::Vec3 m_stWorld;
    };
    // Each coordinate is clamped by itself: (9000, -50) becomes (720, 0), which is (3.6, -6.4) in
    // world units.
    for (const STCase& c : {STCase{{360, 640}, {0, 0, 0}}, STCase{{0, 0}, {-3.6f, -6.4f, 0}},
                            STCase{{9000, -50}, {3.6f, -6.4f, 0}}, STCase{{720, 1280}, {3.6f, 6.4f, 0}}}) {
        const eng::Vec3 world = CGameItemUsePopup::ScreenToWorldPos(c.m_stScreen);
        EXPECT_NEAR(world.x, c.m_stWorld.x, 1e-4) << c.m_stScreen.x;
        EXPECT_NEAR(world.y, c.m_stWorld.y, 1e-4) << c.m_stScreen.y;
        EXPECT_EQ(world.z, 0);
    }
}

} // namespace
