#include "game/popup/CBoostItemPopup.h"

#include "data/storage/CGameInfoStorage.h"
#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "foundation/CExtension.h"
#include "framework/scene/CSceneManager.h"
#include "framework/schedule/CScheduleManager.h"
#include "game/popup/CPriceShake.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/GameServices.h"
#include "game/popup/KGamePopupDefine.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

int CBoostItemPopup::Price(bool a_bIsBoostA) {
    const std::string_view key =
        a_bIsBoostA ? KDefine::VT_KEY_BOOST_ITEM_A_PRICE : KDefine::VT_KEY_BOOST_ITEM_B_PRICE;
    return CValueTable::Instance()->GetInt(std::string(key), 0);
}

bool CBoostItemPopup::IsBought(bool a_bIsBoostA) {
    CGameInfoStorage* storage = CGameInfoStorage::Instance();
    return a_bIsBoostA ? storage->IsBuyBoostItemA : storage->IsBuyBoostItemB;
}

void CBoostItemPopup::Load(const nlohmann::json& a_oData) {
    CPopup::Load(a_oData);
    m_oBoostItemAUIName = eng::json::Get<std::string>(a_oData, "boostItemAUI", m_oBoostItemAUIName);
    m_oBoostItemBUIName = eng::json::Get<std::string>(a_oData, "boostItemBUI", m_oBoostItemBUIName);
}

void CBoostItemPopup::Awake() {
    CPopup::Awake();
    eng::GameObject* contents = ContentRoot();
    if (!contents) return;
    m_oBoostItemAUI = contents->Find(m_oBoostItemAUIName);
    m_oBoostItemBUI = contents->Find(m_oBoostItemBUIName);
}

void CBoostItemPopup::OnDestroy() {
    CPopup::OnDestroy();
    if (eng::Application::isQuitting()) return;
    m_oCheckAnimationA.Kill();
    m_oCheckAnimationB.Kill();
    if (!CSceneManager::IsInit || CSceneManager::IsAppQuit) return;
    // The local copy keeps the function alive for the whole call, even if the callback replaces
    // m_oCallback.
    if (BoostCallback callback = m_oCallback) callback(this);
}

void CBoostItemPopup::Init(BoostCallback a_oCallback) {
    m_oCallback = std::move(a_oCallback);
    CScheduleManager::Instance()->AddComponent(this);
    SetupBoostItemUI(true, false);
    SetupBoostItemUI(false, false);
    for (const bool isBoostA : {true, false}) {
        eng::GameObject* panel = (isBoostA ? m_oBoostItemAUI : m_oBoostItemBUI).Get();
        if (auto* coin = GamePopupUtil::Find<eng::Button>(panel, KDefine::GS_OBJ_NAME_COIN_BTN)) {
            coin->gameObject()->AddComponent<CPriceShake>()->Init(
                GamePopupUtil::Find<eng::Text>(coin->gameObject(), KDefine::GS_OBJ_NAME_NUMBER_TEXT),
                [isBoostA] { return !IsBought(isBoostA) && GameServices::NumCoins() < Price(isBoostA); });
        }
    }
    m_oStartBtn = GamePopupUtil::Find<eng::Button>(ContentRoot(), KDefine::GS_OBJ_NAME_START_BTN);
    GamePopupUtil::Bind(m_oStartBtn.Get(), static_cast<CPopup*>(this), &CPopup::OnTouchCloseBtn);
}

void CBoostItemPopup::OnUpdate(float a_fDeltaTime) {
    CPopup::OnUpdate(a_fDeltaTime);
    m_fSkipTime += eng::Time::unscaledDeltaTime();
    // Summed float steps can end a hair below the interval; ExIsEquals lets such a frame count as
    // due. The timer then restarts from 0 and drops the surplus, so a frame of 1 s gives one
    // refresh, not two.
    if (m_fSkipTime < KDefine::GS_DELTA_TIME_ADS &&
        !CExtension::ExIsEquals(m_fSkipTime, KDefine::GS_DELTA_TIME_ADS))
        return;
    m_fSkipTime = 0;
    // No animation is asked for here, so a check mark still growing after a purchase keeps its
    // tween and its current scale.
    SetupBoostItemUI(true, false);
    SetupBoostItemUI(false, false);
}

void CBoostItemPopup::SetupBoostItemUI(bool a_bIsBoostA, bool a_bIsAnimation) {
    eng::GameObject* panel = (a_bIsBoostA ? m_oBoostItemAUI : m_oBoostItemBUI).Get();
    if (!panel) return;
    const bool isBought = IsBought(a_bIsBoostA);
    const int price = Price(a_bIsBoostA);

    if (eng::GameObject* check = panel->Find(KDefine::GS_OBJ_NAME_CHECK_IMG)) {
        check->SetActive(isBought);
        if (isBought && a_bIsAnimation) {
            eng::Transform* transform = check->transform();
            // The scale must be read before it is set to zero, because it is the tween's target: a
            // mark of scale 1 drops to 0 and grows back to 1. Each boost is bought once, so this
            // never reads a half-grown mark.
            const eng::Vec3 scale = transform->localScale();
            transform->SetLocalScale({0, 0, 0});
            eng::Tween& animation = a_bIsBoostA ? m_oCheckAnimationA : m_oCheckAnimationB;
            animation.Kill();
            animation = eng::Tween::LocalScale(transform, scale, KDefine::GS_DURATION_BOOST_P_CHECK_ANIMATION)
                            .SetEase(eng::Ease::OutBack)
                            .SetUnscaled();
        }
    }

    eng::Ref<CBoostItemPopup> self(this);
    if (auto* ads = GamePopupUtil::Find<eng::Button>(panel, KDefine::GS_OBJ_NAME_ADS_BTN)) {
        // This method runs again on every refresh, so the old listener has to go first. Otherwise,
        // after Init and three refreshes, one click would ask for four advertisements.
        ads->onClick().RemoveAllListeners();
        ads->SetInteractable(!isBought && GameServices::IsLoadRewardAds());
        ads->onClick().AddListener([self, a_bIsBoostA] {
            GameServices::ShowRewardAds(
                [self, a_bIsBoostA](bool a_bIsSuccess) {
                    CBoostItemPopup* popup = self.Get();
                    // The answer comes later, when the popup may be gone or the boost already
                    // bought with coins, so both are checked again. A price of 0 makes
                    // BuyBoostItem leave the wallet alone.
                    if (popup && a_bIsSuccess && !IsBought(a_bIsBoostA)) popup->BuyBoostItem(a_bIsBoostA, 0);
                },
                nullptr);
        });
    }
    if (auto* coin = GamePopupUtil::Find<eng::Button>(panel, KDefine::GS_OBJ_NAME_COIN_BTN)) {
        coin->onClick().RemoveAllListeners();
        coin->SetInteractable(!isBought && GameServices::NumCoins() >= price);
        coin->onClick().AddListener([self, a_bIsBoostA] {
            CBoostItemPopup* popup = self.Get();
            // The button state can be as old as the last refresh, so the price, the flag and the
            // wallet are read again at the click. A wallet that holds exactly the price is enough.
            const int cost = Price(a_bIsBoostA);
            if (popup && !IsBought(a_bIsBoostA) && GameServices::NumCoins() >= cost)
                popup->BuyBoostItem(a_bIsBoostA, cost);
        });
        GamePopupUtil::SetText(
            GamePopupUtil::Find<eng::Text>(coin->gameObject(), KDefine::GS_OBJ_NAME_NUMBER_TEXT),
            std::to_string(price));
    }
}

// Payment comes first: if AddCoins refuses, the method returns with the flag and the panels
// unchanged. The callers check IsBought beforehand, as nothing here stops a second charge.
void CBoostItemPopup::BuyBoostItem(bool a_bIsBoostA, int a_nPrice) {
    if (a_nPrice > 0 && !GameServices::AddCoins(-a_nPrice)) return;
    CGameInfoStorage* storage = CGameInfoStorage::Instance();
    (a_bIsBoostA ? storage->IsBuyBoostItemA : storage->IsBuyBoostItemB) = true;
    // The flag must already be set at this point, since the redraw reads it to show the mark and
    // disable both buttons.
    SetupBoostItemUI(a_bIsBoostA, true);
    // The other boost's coin button follows the smaller wallet at once.
    SetupBoostItemUI(!a_bIsBoostA, false);
    GameServices::UpdateCoinUIState();
}
