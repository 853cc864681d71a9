// The HUD: score texts, the new-best notice and effect, item counts, the boost B buttons
// and the next-block placeholder.
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CExtension.h"
#include "game/item/FuncGameItem.h"
#include "game/scene/CGameSceneManager.h"
#include "tables/CStringTable.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <fmt/format.h>

namespace {

// Calls the engine only when the state really changes, so it can be used repeatedly without
// switching the object again. Null is ignored.
void SetActive(eng::GameObject* a_oObject, bool a_bIsActive) {
    if (a_oObject && a_oObject->activeSelf() != a_bIsActive) a_oObject->SetActive(a_bIsActive);
}

void SetInteractable(eng::Button* a_oButton, bool a_bIsInteractable) {
    if (a_oButton && a_oButton->interactable() != a_bIsInteractable)
        a_oButton->SetInteractable(a_bIsInteractable);
}

} // namespace

void CGameSceneManager::UpdateUIState() {
    static const std::string priceKey(KDefine::VT_KEY_BOOST_ITEM_B_PRICE);
    const bool isBoostB = CGameInfoStorage::Instance()->IsBuyBoostItemB;
    if (GameState() == EGameState::PLAY)
        if (eng::Image* placeholder = m_oNextBlockImg.Get()) SetActive(placeholder->gameObject(), !isBoostB);
    eng::Button* ads = m_oAdsBtn.Get();
    eng::Button* coin = m_oCoinBtn.Get();
    if (ads) SetActive(ads->gameObject(), !isBoostB);
    if (coin) SetActive(coin->gameObject(), !isBoostB);
    if (isBoostB) return;
    SetInteractable(coin, CUserInfoStorage::Instance()->UserInfo().NumCoins() >=
                              CValueTable::Instance()->GetInt(priceKey, 0));
    if (m_fAdsSkipTime >= KDefine::GS_DELTA_TIME_ADS ||
        CExtension::ExIsEquals(m_fAdsSkipTime, KDefine::GS_DELTA_TIME_ADS)) {
        m_fAdsSkipTime = 0;
        SetInteractable(ads, Func::IsLoadGameRewardAds());
    }
}

void CGameSceneManager::UpdateScoreUIState() {
    if (eng::Text* text = m_oScoreText.Get()) text->SetText(fmt::format("{0}", Score()));
    if (eng::Text* text = m_oBestScoreText.Get())
        text->SetText(fmt::format("{0}", CUserInfoStorage::Instance()->UserInfo().BestScore()));
}

void CGameSceneManager::UpdateCoinUIState() {
    // The overlay shows the wallet; it refreshes on this message.
    if (auto* overlay = GetSubSceneManager<CSceneManager>(std::string(KDefine::B_SCENE_NAME_TOP_STATE)))
        overlay->gameObject()->SendMessage(KDefine::GS_FUNC_NAME_UPDATE_UI_STATE);
}

// A stock of 3 shows "3", while 0 or less shows the buy text from the string table. This matches
// the item buttons, which open the store when the stock is empty.
void CGameSceneManager::UpdateGameItemUIState() {
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    auto show = [](eng::Text* a_oText, int a_nNumItems) {
        if (!a_oText) return;
        a_oText->SetText(a_nNumItems > 0 ? fmt::format("{0}", a_nNumItems)
                                         : CStringTable::Instance()->GetString(
                                               std::string(KDefine::GS_KEY_GAME_ITEM_BUY_TEXT)));
    };
    show(m_oNumGameItemsAText.Get(), user.NumGameItemsA());
    show(m_oNumGameItemsBText.Get(), user.NumGameItemsB());
}

// The notice and the effect are independent: a missing notice doesn't stop the effect. Nothing
// here hides either of them again.
void CGameSceneManager::StartBestScoreAnimation() {
    if (eng::Text* notice = m_oBestScoreNoticeText.Get()) SetActive(notice->gameObject(), true);
    eng::GameObject* effect = m_oFX_CriticalHit.Get();
    if (!effect) return;
    // The effect object is activated before its particle system is looked up and played.
    SetActive(effect, true);
    if (auto* particles = effect->GetComponentInChildren<eng::ParticleSystem>()) particles->Play(true);
}

CGameSceneManager::STHudParts CGameSceneManager::HudParts() const {
    return {m_oNextBlockImg.Get(),     m_oAdsBtn.Get(),       m_oCoinBtn.Get(),
            m_oGameItemABtn.Get(),     m_oGameItemBBtn.Get(), m_oNumGameItemsAText.Get(),
            m_oNumGameItemsBText.Get()};
}
