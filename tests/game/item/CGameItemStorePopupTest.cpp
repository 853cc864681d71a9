#include "game/item/CGameItemStorePopup.h"

#include "../popup/GamePopupFixture.h"

#include "engine/core/ComponentFactory.h"
#include "game/popup/CPriceShake.h"
#include "tables/CGameItemStoreInfoTable.h"
#include "tables/KTableDefine.h"

#include <algorithm>
#include <cmath>

namespace {

// The shop without a running game: no advertisement purchase is left, coin packs sell.
class CGameItemStorePopupTest : public GamePopupFixture {
protected:
    CGameItemStorePopupTest() {
        eng::ComponentFactory::Register<CGameItemStorePopup>("CGameItemStorePopup");
        // The packs and prices come from this table, which has to be loaded before a popup is
        // opened.
        CGameItemStoreInfoTable::Create(std::string(KDefine::m_G_SCRIPTABLE_PATH_GAME_ITEM_STORE_INFO_TABLE));
        // The user storage outlives a test, and the purchase test expects an exact count of 3
        // afterwards.
        CUserInfoStorage::Instance()->UserInfo().SetNumGameItemsA(0);
        CUserInfoStorage::Instance()->UserInfo().SetNumGameItemsB(0);
    }
    CGameItemStorePopup* Open(EGameItemType a_eItemType) {
        auto* popup = Create<CGameItemStorePopup>("GameItemStorePopup", "GS_GameItemStorePopup");
        popup->Init(a_eItemType,
                    [this](CGameItemStorePopup*, EGameItemType a_eType) { m_oAnswers.push_back(a_eType); });
        ShowAndSettle(popup);
        return popup;
    }
    static eng::GameObject* Row(CGameItemStorePopup* a_oPopup, int a_nIndex) {
        // Pads the index to two digits: 2 finds "GameItem_02".
        return a_oPopup->ContentRoot()->Find(fmt::format("GameItem_{0:02}", a_nIndex));
    }
    static std::string RowText(CGameItemStorePopup* a_oPopup, int a_nIndex, std::string_view a_oName) {
        return Row(a_oPopup, a_nIndex)->Find(a_oName)->GetComponent<eng::Text>()->text();
    }
    std::vector<EGameItemType> m_oAnswers;
};

TEST_F(CGameItemStorePopupTest, TabsShowEachItemsPacksAndTheShopAnswersTheItemItWasOpenedFor) {
    CGameItemStorePopup* popup = Open(EGameItemType::ITEM_B);
    EXPECT_TRUE(popup->ContentRoot()->Find("GameItemBUI")->activeSelf());
    EXPECT_FALSE(popup->ContentRoot()->Find("GameItemAUI")->activeSelf());
    EXPECT_EQ(RowText(popup, 2, "PriceText"), "150");
    // An advertisement pack has no coin price, so its row shows the remaining purchases in place
    // of the price.
    EXPECT_FALSE(Row(popup, 1)->Find("PriceText")->activeSelf());
    EXPECT_TRUE(Row(popup, 1)->Find("BuyTimesImg")->activeSelf());

    popup->OnTouchGameItemABtn();
    EXPECT_EQ(popup->SelectedGameItemType(), EGameItemType::ITEM_A);
    EXPECT_EQ(RowText(popup, 2, "PriceText"), "250");
    EXPECT_TRUE(popup->ContentRoot()->Find("GameItemAUI")->activeSelf());
    // No running game: no advertisement purchase is left.
    EXPECT_EQ(RowText(popup, 1, "BuyTimesText"), "0");
    EXPECT_FALSE(Row(popup, 1)->Find("BuyBtn")->GetComponent<eng::Button>()->interactable());

    popup->ClosePopup();
    // The answer is read only after enough frames for the popup to close. It names ITEM_B although
    // the tab was switched to ITEM_A: tabs change what is shown, not what the shop was opened for.
    Step(30);
    EXPECT_EQ(m_oAnswers, std::vector<EGameItemType>{EGameItemType::ITEM_B});
}

TEST_F(CGameItemStorePopupTest, ACoinPackTakesItsPriceOnceAndAddsItsItems) {
    SetCoins(300);
    CGameItemStorePopup* popup = Open(EGameItemType::ITEM_A);
    eng::Button* buy = Row(popup, 2)->Find("BuyBtn")->GetComponent<eng::Button>();
    Click(buy);
    // The pack costs 250, so 300 coins leave 50.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(CUserInfoStorage::Instance()->UserInfo().NumGameItemsA(), 3);
    EXPECT_EQ(popup->ContentRoot()->Find("ItemABtn")->Find("NumberText")->GetComponent<eng::Text>()->text(),
              "3");
    // 50 coins buy nothing more.
    buy->onClick().Invoke();
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(CUserInfoStorage::Instance()->UserInfo().NumGameItemsA(), 3);
}

// A coin pack the wallet cannot pay for says so: its price shakes and comes back, nothing is
// bought. The rows are set up again with each tab; the price still shakes once.
TEST_F(CGameItemStorePopupTest, ACoinPackPressedWithoutEnoughCoinsShakesItsPrice) {
    SetCoins(50);
    CGameItemStorePopup* popup = Open(EGameItemType::ITEM_A);
    popup->OnTouchGameItemBBtn();
    popup->OnTouchGameItemABtn();
    eng::Button* buy = Row(popup, 2)->Find("BuyBtn")->GetComponent<eng::Button>();
    EXPECT_EQ(buy->gameObject()->GetComponents<CPriceShake>().size(), 1u);
    eng::RectTransform* price = Row(popup, 2)->Find("PriceText")->rectTransform();
    const eng::Vec2 home = price->anchoredPosition();
    Click(buy);
    float farthest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        farthest = std::max(farthest, std::abs(price->anchoredPosition().x - home.x));
    }
    EXPECT_GT(farthest, 5);
    EXPECT_EQ(price->anchoredPosition(), home);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(CUserInfoStorage::Instance()->UserInfo().NumGameItemsA(), 0);
}

} // namespace
