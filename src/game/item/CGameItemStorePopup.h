#pragma once
// The item shop: a tab per game item with its stock, and one row per pack of the selected
// item (Scriptables/Global/G_GameItemStoreInfoTable, in list order). A coin pack is paid
// from the wallet; an advertisement pack is paid by watching a rewarded advertisement, at
// most GS_MAX_TIMES_FREE_ITEM times per item and game (the count lives with the running
// game). The rows follow the wallet and the advertisement every 0.35 s of real time. The
// shop closes through its close button or the back key; when it is gone the callback runs
// with the item it was opened for, unless the game scene is going or the run quits.
//
// Template: "Contents" holds the tabs "ItemABtn" and "ItemBBtn" (each with a child text
// showing the stock and an Animator for the buy effect), the item panels ("gameItemAUI",
// "gameItemBUI") and the row root ("gameItemRoot") with the rows "GameItem_01"... whose
// children are "NameText", "PriceText", "PriceImg", "BuyTimesImg", "BuyTimesText",
// "ItemImg" and "BuyBtn".
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popup/CPopup.h"
#include "game/base/EGameItemType.h"
#include "tables/STGameItemInfo.h"

#include <functional>
#include <string>
#include <vector>

class CGameSceneManager;
class CPriceShake;

class CGameItemStorePopup : public CPopup {
public:
    using StoreCallback = std::function<void(CGameItemStorePopup*, EGameItemType)>;

    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    void OnUpdate(float a_fDeltaTime) override;
    void OnDestroy() override;

    virtual void Init(EGameItemType a_eGameItemType, StoreCallback a_oCallback);

    EGameItemType GameItemType() const { return m_eGameItemType; }
    EGameItemType SelectedGameItemType() const { return m_eSelectedGameItemType; }
    // The packs of an item, in the order the shop shows them; empty for other types.
    static const std::vector<STGameItemInfo>& GetGameItemInfoList(EGameItemType a_eItemType);
    // Advertisement purchases of the item left in this game (0 without a running game).
    static int GetNumFreeBuyTimes(EGameItemType a_eItemType);

    void OnTouchGameItemABtn();
    void OnTouchGameItemBBtn();
    // Buys the pack of the selected item's list at a_nIndex (from 0).
    void BuyGameItem(int a_nIndex);

protected:
    void OnShowPopup() override;

    // The overlay's coins, the HUD's item counts, the tab counts and the tab pulse.
    void UpdateUIState();
    void UpdateGameItemUIState();
    void SelectGameItem(EGameItemType a_eItemType);
    // The rows of the selected item, each bound to its pack.
    void SetupGameItemRows();
    void StartBuyAnimation();
    // The price shake of the row at a_nIndex (from 0); null without one.
    CPriceShake* FindRowShake(int a_nIndex) const;

    float m_fSkipTime = 0;
    EGameItemType m_eGameItemType = EGameItemType::NONE;
    EGameItemType m_eSelectedGameItemType = EGameItemType::NONE;
    STGameItemInfo m_stGameItemInfo;
    eng::Sequence m_oTabAnimation;
    StoreCallback m_oCallback;
    eng::Ref<eng::Text> m_oNumGameItemsAText, m_oNumGameItemsBText;
    eng::Ref<eng::Button> m_oGameItemABtn, m_oGameItemBBtn;
    eng::Ref<eng::GameObject> m_oGameItemRoot;
    eng::Ref<eng::GameObject> m_oGameItemAUI, m_oGameItemBUI;

private:
    std::string m_oGameItemAUIName = "GameItemAUI", m_oGameItemBUIName = "GameItemBUI";
    std::string m_oGameItemRootName = "GameItemRoot";
};
