#include "game/item/CGameItemStorePopup.h"

#include "data/storage/CUserInfoStorage.h"
#include "engine/anim/Animator.h"
#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/CExtension.h"
#include "foundation/Func.h"
#include "framework/resources/CResManager.h"
#include "framework/schedule/CScheduleManager.h"
#include "game/base/FuncGame.h"
#include "game/item/FuncGameItem.h"
#include "game/item/IGameItemHost.h"
#include "game/item/KGameItemDefine.h"
#include "game/popup/CPriceShake.h"
#include "services/FuncServices.h"
#include "services/LogFunc.h"
#include "tables/CGameItemStoreInfoTable.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"

#include <fmt/format.h>

namespace {

template <typename T>
T* FindIn(eng::GameObject* a_oRoot, std::string_view a_oName) {
    eng::GameObject* object = a_oRoot ? a_oRoot->Find(a_oName) : nullptr;
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

// Does nothing when the object already has the wanted state, as the rows are refreshed again and
// again with mostly the same values.
void SetActive(eng::GameObject* a_oObject, bool a_bIsActive) {
    if (a_oObject && a_oObject->activeSelf() != a_bIsActive) a_oObject->SetActive(a_bIsActive);
}

void SetChildActive(eng::GameObject* a_oRoot, std::string_view a_oName, bool a_bIsActive) {
    SetActive(a_oRoot ? a_oRoot->Find(a_oName) : nullptr, a_bIsActive);
}

void SetChildText(eng::GameObject* a_oRoot, std::string_view a_oName, const std::string& a_oString) {
    if (auto* text = FindIn<eng::Text>(a_oRoot, a_oName)) text->SetText(a_oString);
}

// The running game the shop serves, while it lives.
IGameItemHost* FindItemHost() {
    IGameItemHost* host = IGameItemHost::Current();
    return host && host->IsItemHostLive() ? host : nullptr;
}

// Grants an advertisement pack whose reward arrived: also when the shop closed during
// the advertisement, since the player has watched it; never beyond the limit of a game.
bool GrantFreeGameItem(EGameItemType a_eItemType, const STGameItemInfo& a_stGameItemInfo) {
    IGameItemHost* host = FindItemHost();
    if (!host || host->FreeItemBuyTimes(a_eItemType) >= KDefine::GS_MAX_TIMES_FREE_ITEM) return false;
    host->AddFreeItemBuyTime(a_eItemType);
    LogFunc::SendCItemGetLog(Func::GetGameItemName(a_eItemType), a_stGameItemInfo.m_nPrice);
    Func::UpdateNumGameItems(a_eItemType, a_stGameItemInfo.m_nValue);
    return true;
}

} // namespace

// Returns a reference, so the cases without packs share one static empty list that stays valid
// after the call.
const std::vector<STGameItemInfo>& CGameItemStorePopup::GetGameItemInfoList(EGameItemType a_eItemType) {
    static const std::vector<STGameItemInfo> s_oEmpty;
    if (a_eItemType != EGameItemType::ITEM_A && a_eItemType != EGameItemType::ITEM_B) return s_oEmpty;
    // A table that cannot be read is logged and gives an empty list, which leaves the shop open
    // with no row filled and nothing to buy.
    try {
        const CGameItemStoreInfoTable& table = CGameItemStoreInfoTable::Instance();
        return a_eItemType == EGameItemType::ITEM_A ? table.GameItemAInfoList() : table.GameItemBInfoList();
    } catch (const CTableError& e) {
        Func::ShowLogError("the item shop has no packs: {0}", e.what());
        return s_oEmpty;
    }
}

int CGameItemStorePopup::GetNumFreeBuyTimes(EGameItemType a_eItemType) {
    const IGameItemHost* host = FindItemHost();
    return host ? std::max(0, KDefine::GS_MAX_TIMES_FREE_ITEM - host->FreeItemBuyTimes(a_eItemType)) : 0;
}

// Awake looks the objects up by these names, so they have to be read before it runs. The current
// name is passed as the fallback for a key that is absent.
void CGameItemStorePopup::Load(const nlohmann::json& a_oData) {
    CPopup::Load(a_oData);
    m_oGameItemAUIName = eng::json::Get<std::string>(a_oData, "gameItemAUI", m_oGameItemAUIName);
    m_oGameItemBUIName = eng::json::Get<std::string>(a_oData, "gameItemBUI", m_oGameItemBUIName);
    m_oGameItemRootName = eng::json::Get<std::string>(a_oData, "gameItemRoot", m_oGameItemRootName);
}

void CGameItemStorePopup::Awake() {
    CPopup::Awake();
    eng::GameObject* contents = ContentRoot();
    if (!contents) return;
    m_oGameItemAUI = contents->Find(m_oGameItemAUIName);
    m_oGameItemBUI = contents->Find(m_oGameItemBUIName);
    m_oGameItemRoot = contents->Find(m_oGameItemRootName);
}

void CGameItemStorePopup::OnDestroy() {
    CPopup::OnDestroy();
    // The callback is not called while the application quits, when the objects it would reach may
    // already be gone.
    if (eng::Application::isQuitting()) return;
    m_oTabAnimation.Kill();
    // Runs a copy, so that the callback may replace m_oCallback without destroying the function
    // being run. It is given the type the shop was opened for, not the tab selected last.
    if (StoreCallback callback = m_oCallback) callback(this, m_eGameItemType);
}

void CGameItemStorePopup::Init(EGameItemType a_eGameItemType, StoreCallback a_oCallback) {
    // Both start out equal; afterwards only the selected type follows the tabs.
    m_eGameItemType = m_eSelectedGameItemType = a_eGameItemType;
    m_oCallback = std::move(a_oCallback);
    CScheduleManager::Instance()->AddComponent(this);
    eng::GameObject* contents = ContentRoot();
    m_oGameItemABtn = FindIn<eng::Button>(contents, KDefine::GS_OBJ_NAME_ITEM_A_BTN);
    m_oGameItemBBtn = FindIn<eng::Button>(contents, KDefine::GS_OBJ_NAME_ITEM_B_BTN);
    eng::Ref<CGameItemStorePopup> self(this);
    for (auto [button, handler] :
         {std::pair{m_oGameItemABtn.Get(), &CGameItemStorePopup::OnTouchGameItemABtn},
          std::pair{m_oGameItemBBtn.Get(), &CGameItemStorePopup::OnTouchGameItemBBtn}}) {
        if (!button) continue;
        // Clears earlier listeners so that a second Init does not make one touch run the handler
        // twice.
        button->onClick().RemoveAllListeners();
        // A named copy: structured bindings cannot be captured by every compiler the game
        // builds with (the fuzz build's clang).
        auto onTouch = handler;
        button->onClick().AddListener([self, onTouch] {
            if (CGameItemStorePopup* popup = self.Get()) (popup->*onTouch)();
        });
    }
    // The number texts are searched under their own buttons, so the buttons have to be found
    // first; a missing button leaves its text empty.
    m_oNumGameItemsAText = FindIn<eng::Text>(m_oGameItemABtn ? m_oGameItemABtn->gameObject() : nullptr,
                                             KDefine::GS_OBJ_NAME_NUMBER_TEXT);
    m_oNumGameItemsBText = FindIn<eng::Text>(m_oGameItemBBtn ? m_oGameItemBBtn->gameObject() : nullptr,
                                             KDefine::GS_OBJ_NAME_NUMBER_TEXT);
    UpdateUIState();
    SetupGameItemRows();
    // Both panels stay hidden until OnShowPopup turns on the one for the selected type.
    SetActive(m_oGameItemAUI.Get(), false);
    SetActive(m_oGameItemBUI.Get(), false);
}

void CGameItemStorePopup::OnShowPopup() {
    CPopup::OnShowPopup();
    SetActive(m_oGameItemAUI.Get(), m_eSelectedGameItemType == EGameItemType::ITEM_A);
    SetActive(m_oGameItemBUI.Get(), m_eSelectedGameItemType == EGameItemType::ITEM_B);
}

void CGameItemStorePopup::OnUpdate(float a_fDeltaTime) {
    CPopup::OnUpdate(a_fDeltaTime);
    // Real time is counted, so the refresh goes on when the game's time scale is 0.
    m_fSkipTime += eng::Time::unscaledDeltaTime();
    if (m_fSkipTime < KDefine::GS_DELTA_TIME_ADS &&
        !CExtension::ExIsEquals(m_fSkipTime, KDefine::GS_DELTA_TIME_ADS))
        return;
    m_fSkipTime = 0;
    // The regular refresh lets the buy buttons follow whether an advertisement is loaded, which
    // can change without any touch in the shop.
    SetupGameItemRows();
}

void CGameItemStorePopup::OnTouchGameItemABtn() {
    SelectGameItem(EGameItemType::ITEM_A);
}

void CGameItemStorePopup::OnTouchGameItemBBtn() {
    SelectGameItem(EGameItemType::ITEM_B);
}

// The type is stored first because both updates read it. Touches that arrive while the popup is
// closing are ignored.
void CGameItemStorePopup::SelectGameItem(EGameItemType a_eItemType) {
    if (IsClose) return;
    m_eSelectedGameItemType = a_eItemType;
    UpdateUIState();
    SetupGameItemRows();
}

void CGameItemStorePopup::UpdateUIState() {
    if (IGameItemHost* host = FindItemHost()) host->RefreshItemHud();
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    if (eng::Text* text = m_oNumGameItemsAText.Get()) text->SetText(fmt::format("{0}", user.NumGameItemsA()));
    if (eng::Text* text = m_oNumGameItemsBText.Get()) text->SetText(fmt::format("{0}", user.NumGameItemsB()));

    eng::Button* selected =
        (m_eSelectedGameItemType == EGameItemType::ITEM_A ? m_oGameItemABtn : m_oGameItemBBtn).Get();
    m_oTabAnimation.Kill();
    for (eng::Button* tab : {m_oGameItemABtn.Get(), m_oGameItemBBtn.Get()})
        if (tab) tab->gameObject()->transform()->SetLocalScale(KDefine::B_SCALE_NORMAL);
    if (!selected) return;
    eng::Transform* transform = selected->gameObject()->transform();
    const float peak = KDefine::GS_SCALE_GAME_ISP_TAB, duration = KDefine::GS_DURATION_GAME_ISP_TAB_ANIMATION;
    m_oTabAnimation = eng::Sequence::Create()
                          .Append(eng::Tween::LocalScale(transform, {peak, peak, 1}, duration))
                          .Append(eng::Tween::LocalScale(transform, KDefine::B_SCALE_NORMAL, duration))
                          .SetUnscaled();
}

void CGameItemStorePopup::SetupGameItemRows() {
    const bool isItemA = m_eSelectedGameItemType == EGameItemType::ITEM_A;
    if (IsShow) {
        SetActive(m_oGameItemAUI.Get(), isItemA);
        SetActive(m_oGameItemBUI.Get(), !isItemA);
    }
    CResManager* resources = CResManager::Instance();
    const std::string normal(KDefine::GS_IMG_PATH_GAME_ITEM_BTN_NORMAL),
        select(KDefine::GS_IMG_PATH_GAME_ITEM_BTN_SELECT);
    for (eng::Button* tab : {m_oGameItemABtn.Get(), m_oGameItemBBtn.Get()}) {
        auto* image = tab ? tab->gameObject()->GetComponent<eng::Image>() : nullptr;
        const bool isSelected = tab == (isItemA ? m_oGameItemABtn : m_oGameItemBBtn).Get();
        if (image) image->SetSprite(resources->GetSprite(isSelected ? select : normal));
    }

    eng::GameObject* rowRoot = m_oGameItemRoot.Get();
    if (!rowRoot) return;
    const int numFreeBuyTimes = GetNumFreeBuyTimes(m_eSelectedGameItemType);
    const bool isLoadAds = Func::IsLoadGameRewardAds();
    const auto icon = resources->GetSprite(
        fmt::format(fmt::runtime(KDefine::GS_IMG_PATH_FORMAT_GAME_ITEM), isItemA ? 1 : 2));
    const std::vector<STGameItemInfo>& packs = GetGameItemInfoList(m_eSelectedGameItemType);
    eng::Ref<CGameItemStorePopup> self(this);
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const STGameItemInfo& pack = packs[i];
        eng::GameObject* row =
            rowRoot->Find(fmt::format(fmt::runtime(KDefine::GS_OBJ_NAME_FORMAT_GAME_ISP_GAME_ITEM), i + 1));
        if (!row) continue;
        const bool isAds = pack.m_ePriceType == EPriceType::ADS;
        SetChildText(row, KDefine::GS_OBJ_NAME_NAME_TEXT, CStringTable::Instance()->GetString(pack.m_oName));
        SetChildText(row, KDefine::GS_OBJ_NAME_PRICE_TEXT, fmt::format("{0}", pack.m_nPrice));
        SetChildActive(row, KDefine::GS_OBJ_NAME_PRICE_TEXT, pack.m_ePriceType == EPriceType::COIN);
        SetChildActive(row, KDefine::GS_OBJ_NAME_BUY_TIMES_IMG, isAds);
        SetChildText(row, KDefine::GS_OBJ_NAME_BUY_TIMES_TEXT, fmt::format("{0}", numFreeBuyTimes));
        SetChildActive(row, KDefine::GS_OBJ_NAME_PRICE_IMG, isAds);
        if (auto* image = FindIn<eng::Image>(row, KDefine::GS_OBJ_NAME_ITEM_IMG)) image->SetSprite(icon);
        auto* buy = FindIn<eng::Button>(row, KDefine::GS_OBJ_NAME_BUY_BTN);
        if (!buy) continue;
        buy->onClick().RemoveAllListeners();
        buy->onClick().AddListener([self, index = int(i)] {
            if (CGameItemStorePopup* popup = self.Get()) popup->BuyGameItem(index);
        });
        // A coin pack's button stays on; BuyGameItem shakes its price when the coins are short.
        if (pack.m_ePriceType == EPriceType::COIN && !buy->gameObject()->GetComponent<CPriceShake>())
            buy->gameObject()->AddComponent<CPriceShake>()->Init(
                FindIn<eng::Text>(row, KDefine::GS_OBJ_NAME_PRICE_TEXT), [] { return false; });
        buy->SetInteractable(pack.m_ePriceType == EPriceType::COIN ||
                             (isAds && numFreeBuyTimes > 0 && isLoadAds));
    }
}

CPriceShake* CGameItemStorePopup::FindRowShake(int a_nIndex) const {
    eng::GameObject* rowRoot = m_oGameItemRoot.Get();
    eng::GameObject* row =
        rowRoot ? rowRoot->Find(
                      fmt::format(fmt::runtime(KDefine::GS_OBJ_NAME_FORMAT_GAME_ISP_GAME_ITEM), a_nIndex + 1))
                : nullptr;
    auto* buy = row ? FindIn<eng::Button>(row, KDefine::GS_OBJ_NAME_BUY_BTN) : nullptr;
    return buy ? buy->gameObject()->GetComponent<CPriceShake>() : nullptr;
}

void CGameItemStorePopup::BuyGameItem(int a_nIndex) {
    const std::vector<STGameItemInfo>& packs = GetGameItemInfoList(m_eSelectedGameItemType);
    if (IsClose || a_nIndex < 0 || a_nIndex >= int(packs.size())) return;
    m_stGameItemInfo = packs[std::size_t(a_nIndex)];
    const EGameItemType itemType = m_eSelectedGameItemType;
    const STGameItemInfo pack = m_stGameItemInfo;
    if (pack.m_ePriceType == EPriceType::COIN) {
        CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
        if (pack.m_nPrice < 0 || user.NumCoins() < pack.m_nPrice) {
            if (CPriceShake* shake = FindRowShake(a_nIndex)) shake->Shake();
            return;
        }
        LogFunc::SendCItemGetLog(Func::GetGameItemName(itemType), pack.m_nPrice);
        StartBuyAnimation();
        // The wallet and the stock change together and are written once.
        user.SetNumCoins(user.NumCoins() - pack.m_nPrice);
        const int stock = itemType == EGameItemType::ITEM_A ? user.NumGameItemsA() : user.NumGameItemsB();
        const int numItems = int(std::min<long long>(
            std::max(0, stock) + (long long)std::max(0, pack.m_nValue), std::numeric_limits<int>::max()));
        if (itemType == EGameItemType::ITEM_A)
            user.SetNumGameItemsA(numItems);
        else
            user.SetNumGameItemsB(numItems);
        Func::SaveUserRecord();
        UpdateUIState();
        SetupGameItemRows();
        return;
    }
    if (pack.m_ePriceType != EPriceType::ADS || GetNumFreeBuyTimes(itemType) <= 0) return;
    eng::Ref<CGameItemStorePopup> self(this);
    Func::ShowRewardAds(
        EAdsType::APP_LOVIN,
        [self, itemType, pack](CAdsManager*, const STAdsRewardInfo&, bool a_bIsSuccess) {
            if (!a_bIsSuccess || !GrantFreeGameItem(itemType, pack)) return;
            CGameItemStorePopup* popup = self.Get();
            if (!popup || popup->IsClose) return;
            popup->StartBuyAnimation();
            popup->UpdateUIState();
            popup->SetupGameItemRows();
        },
        nullptr);
}

// Plays on the button of the tab selected now. Without a tab or an animator it does nothing, and
// the purchase goes through all the same.
void CGameItemStorePopup::StartBuyAnimation() {
    eng::Button* tab =
        (m_eSelectedGameItemType == EGameItemType::ITEM_A ? m_oGameItemABtn : m_oGameItemBBtn).Get();
    auto* animator = tab ? tab->gameObject()->GetComponentInChildren<eng::Animator>(true) : nullptr;
    if (!animator) return;
    animator->SetTrigger(KDefine::GS_PARAMETER_NAME_CANCEL_TRIGGER);
    animator->SetTrigger(KDefine::GS_PARAMETER_NAME_BUY_TRIGGER);
}
