/*
 * Pays the coins for a celebrated block a single time, either plainly or multiplied after an
 * advertisement, then flies them to the counter and answers the caller. Init fixes the amount and
 * fills the labels and buttons that Awake has found, so Awake must come first. OnTouchGetBtn pays
 * directly, while OnTouchAdsBtn stores the advertisement's result and leaves the payment to
 * OnCloseRewardAds. Both check and set m_bIsGetCoins, which also ends the refresh of the ads
 * button, and both finish in StartParticleAnimation, where m_bIsAnswer limits the callback to one
 * run.
 */
#include "game/popup/CCelebrationPopup.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CExtension.h"
#include "foundation/Func.h"
#include "framework/schedule/CScheduleManager.h"
#include "framework/schedule/FuncTimed.h"
#include "framework/sound/CSndManager.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/GameServices.h"
#include "game/popup/KGamePopupDefine.h"
#include "tables/CStringTable.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <algorithm>

// The value is clamped before an integer division: 512 gives 1 coin, 2048 gives 4, and everything
// from 2^20 up gives 2048. Values below 512, negative ones included, give 0.
int CCelebrationPopup::NumCoinsFor(EBlockType a_eBlockType) {
    const int value =
        std::clamp(static_cast<int>(a_eBlockType), 0, static_cast<int>(KDefine::GS_MAX_BLOCK_TYPE_COIN));
    return value / static_cast<int>(KDefine::GS_MIN_BLOCK_TYPE_CELEBRATION);
}

// The label in Init and the payment in OnCloseRewardAds both multiply m_nNumCoins by this value,
// so the amount shown and the amount paid come from the same source.
int CCelebrationPopup::AdsMultiplier() {
    return CValueTable::Instance()->GetInt(std::string(KDefine::VT_KEY_ADS_REWARD_COIN_MULTIPLY_VALUE), 0);
}

void CCelebrationPopup::Load(const nlohmann::json& a_oData) {
    CPopup::Load(a_oData);
    using eng::json::Get;
    m_oTextRootName = Get<std::string>(a_oData, "textRoot", m_oTextRootName);
    m_oCoinGroupName = Get<std::string>(a_oData, "coinGroup", m_oCoinGroupName);
    m_oAdsCoinGroupName = Get<std::string>(a_oData, "adsCoinGroup", m_oAdsCoinGroupName);
    m_oBtnRootName = Get<std::string>(a_oData, "btnRoot", m_oBtnRootName);
    m_oCoinParticleName = Get<std::string>(a_oData, "coinParticle", m_oCoinParticleName);
    m_oAdsCoinParticleName = Get<std::string>(a_oData, "adsCoinParticle", m_oAdsCoinParticleName);
    m_oCoinTargetName = Get<std::string>(a_oData, "coinTarget", m_oCoinTargetName);
}

void CCelebrationPopup::Awake() {
    CPopup::Awake();
    IsIgnoreNavigationEvent = true;
    ShowAnimationDelay = KDefine::GS_DELAY_CELEBRATION_P_SHOW_ANIMATION;
    eng::GameObject* contents = ContentRoot();
    if (!contents) return;
    using GamePopupUtil::Find;
    using GamePopupUtil::FindRoot;
    m_oTextRoot = FindRoot(contents, m_oTextRootName);
    m_oCoinGroup = FindRoot(contents, m_oCoinGroupName);
    m_oAdsCoinGroup = FindRoot(contents, m_oAdsCoinGroupName);
    m_oBtnRoot = FindRoot(contents, m_oBtnRootName);
    m_oCoinParticle = contents->Find(m_oCoinParticleName);
    m_oAdsCoinParticle = contents->Find(m_oAdsCoinParticleName);
    m_oCoinTarget = contents->Find(m_oCoinTargetName);
    // These lookups start from the groups and the button root, so those must be resolved first.
    m_oCoinsText = Find<eng::Text>(m_oCoinGroup.Get(), KDefine::GS_OBJ_NAME_NUM_COINS_TEXT);
    m_oAdsCoinsText = Find<eng::Text>(m_oAdsCoinGroup.Get(), KDefine::GS_OBJ_NAME_NUM_ADS_COINS_TEXT);
    m_oGetBtn = Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_GET_BTN);
    m_oAdsBtn = Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_ADS_BTN);
    m_oShareBtn = Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_SHARE_BTN);
    // Both particles stay hidden until a take; only the one that belongs to the chosen button is
    // then passed to StartParticleAnimation.
    for (const auto& particle : {m_oCoinParticle, m_oAdsCoinParticle}) {
        if (eng::GameObject* object = particle.Get()) object->SetActive(false);
    }
}

void CCelebrationPopup::OnDestroy() {
    CPopup::OnDestroy();
    if (eng::Application::isQuitting()) return;
    m_oCoinAnimation.Kill();
}

void CCelebrationPopup::Init(int a_nScore, EBlockType a_eBlockType, CelebrationCallback a_oCallback) {
    m_nScore = a_nScore;
    m_oCallback = std::move(a_oCallback);
    m_nNumCoins = NumCoinsFor(a_eBlockType);
    CScheduleManager::Instance()->AddComponent(this);

    GamePopupUtil::Bind(m_oGetBtn.Get(), this, &CCelebrationPopup::OnTouchGetBtn);
    GamePopupUtil::Bind(m_oAdsBtn.Get(), this, &CCelebrationPopup::OnTouchAdsBtn);
    GamePopupUtil::Bind(m_oShareBtn.Get(), this, &CCelebrationPopup::OnTouchShareBtn);
    // This is just the state at opening; an advertisement that finishes loading later enables the
    // button through OnUpdate.
    GamePopupUtil::SetInteractable(m_oAdsBtn.Get(), GameServices::IsLoadRewardAds());

    const std::string format =
        CStringTable::Instance()->GetString(std::string(KDefine::GS_KEY_CELEBRATION_P_MSG_FORMAT));
    GamePopupUtil::SetText(GamePopupUtil::Find<eng::Text>(m_oTextRoot.Get(), KDefine::GS_OBJ_NAME_SCORE_TEXT),
                           GamePopupUtil::Format(format, static_cast<int>(a_eBlockType)));
    GamePopupUtil::SetText(m_oCoinsText.Get(),
                           GamePopupUtil::Format(KDefine::GS_FORMAT_NUM_COINS, m_nNumCoins));
    GamePopupUtil::SetText(m_oAdsCoinsText.Get(), GamePopupUtil::Format(KDefine::GS_FORMAT_NUM_COINS,
                                                                        AdsMultiplier() * m_nNumCoins));

    Func::LateCallFunc(
        this, KDefine::GS_DELAY_CELEBRATION_P_SND,
        [](CComponent*, const Func::TimedParams&) {
            CSndManager::Instance()->PlayFXSnd(std::string(KDefine::GS_SND_PATH_CELEBRATION));
        },
        true);
}

void CCelebrationPopup::OnUpdate(float a_fDeltaTime) {
    CPopup::OnUpdate(a_fDeltaTime);
    m_fSkipTime += eng::Time::unscaledDeltaTime();
    // After the coins are taken the refresh has to stop, or it would enable the ads button again
    // that SetEnableBtns turned off. Before that, ExIsEquals accepts a timer that falls short of
    // the interval by a rounding error.
    if (m_bIsGetCoins || !(m_fSkipTime >= KDefine::GS_DELTA_TIME_ADS ||
                           CExtension::ExIsEquals(m_fSkipTime, KDefine::GS_DELTA_TIME_ADS)))
        return;
    m_fSkipTime = 0;
    GamePopupUtil::SetInteractable(m_oAdsBtn.Get(), GameServices::IsLoadRewardAds());
}

// The shift is relative to the current position, so a second call would move the texts again. A
// text missing from the template is skipped.
void CCelebrationPopup::SetupPopupContents() {
    CPopup::SetupPopupContents();
    for (eng::Text* text : {m_oCoinsText.Get(), m_oAdsCoinsText.Get()}) {
        eng::RectTransform* rect = text ? text->rectTransform() : nullptr;
        if (rect)
            rect->SetAnchoredPosition(rect->anchoredPosition() -
                                      eng::Vec2{0, KDefine::GS_V_OFFSET_COIN_ICON});
    }
}

void CCelebrationPopup::SetEnableBtns(bool a_bIsEnable) {
    for (eng::Button* button : {m_oGetBtn.Get(), m_oAdsBtn.Get(), m_oShareBtn.Get()})
        GamePopupUtil::SetInteractable(button, a_bIsEnable);
}

// Taps before the popup is fully shown or after a payment are ignored. The wallet is credited
// before the flight starts, so the payment does not depend on the animation reaching its end.
void CCelebrationPopup::OnTouchGetBtn() {
    if (!IsShow || m_bIsGetCoins) return;
    SetEnableBtns(false);
    m_bIsGetCoins = true;
    GameServices::AddCoins(m_nNumCoins);
    StartParticleAnimation(m_oCoinParticle.Get());
    GameServices::UpdateCoinUIState();
}

void CCelebrationPopup::OnTouchAdsBtn() {
    if (!IsShow || m_bIsGetCoins) return;
    SetEnableBtns(false);
    // Outside the mobile platforms no advertisement is requested: the view counts as watched and
    // takes the same closing path as a real one.
    if (!Func::IsMobilePlatform()) {
        m_bIsWatchRewardAds = true;
        OnCloseRewardAds();
        return;
    }
    eng::Ref<CCelebrationPopup> self(this);
    GameServices::ShowRewardAds(
        [self](bool a_bIsSuccess) {
            // Only the result is stored here; the payment waits for the closing callback, so the
            // coins do not fly while the advertisement is still on screen. The Ref is checked
            // because either callback may come after the popup is gone.
            if (CCelebrationPopup* popup = self.Get()) popup->m_bIsWatchRewardAds = a_bIsSuccess;
        },
        [self] {
            if (CCelebrationPopup* popup = self.Get()) popup->OnCloseRewardAds();
        });
}

// The decision is made when the delayed call fires, not when the advertisement closes, so a result
// that arrives during the delay still counts.
void CCelebrationPopup::OnCloseRewardAds() {
    Func::LateCallFunc(
        this, KDefine::GS_DELAY_CELEBRATION_P_ADS_CLOSE_ANIMATION,
        [](CComponent* a_oComponent, const Func::TimedParams&) {
            auto* popup = static_cast<CCelebrationPopup*>(a_oComponent);
            // A second closing call, or one that follows another payment, ends here without paying
            // again.
            if (popup->m_bIsGetCoins) return;
            if (popup->m_bIsWatchRewardAds) {
                popup->m_bIsGetCoins = true;
                // With a multiplier of 3, for example, a 1024 block is worth 2 coins plain and 6
                // here. The plain amount is replaced, not added.
                GameServices::AddCoins(AdsMultiplier() * popup->m_nNumCoins);
                popup->StartParticleAnimation(popup->m_oAdsCoinParticle.Get());
                GameServices::UpdateCoinUIState();
            } else {
                // Without a reward the player can still take the plain coins or share. The ads
                // button is left to OnUpdate, which enables it only when an advertisement is
                // loaded.
                GamePopupUtil::SetInteractable(popup->m_oGetBtn.Get(), true);
                GamePopupUtil::SetInteractable(popup->m_oShareBtn.Get(), true);
            }
        },
        true);
}

// Sharing neither pays nor ends the popup, so it leaves the buttons enabled and can be repeated
// until the coins are taken.
void CCelebrationPopup::OnTouchShareBtn() {
    if (!IsShow) return;
    GameServices::ShareScore(m_nScore);
}

// Replaces a flight still running and schedules the answer. The answer depends on the delay alone,
// not on the flight finishing.
void CCelebrationPopup::StartParticleAnimation(eng::GameObject* a_oParticle) {
    m_oCoinAnimation.Kill();
    m_oCoinAnimation = GamePopupUtil::StartCoinFlight(a_oParticle, m_oCoinTarget.Get());
    Func::LateCallFunc(
        this, KDefine::GS_DELAY_CELEBRATION_P_PARTICLE_ANIMATION,
        [](CComponent* a_oComponent, const Func::TimedParams&) {
            auto* popup = static_cast<CCelebrationPopup*>(a_oComponent);
            // The flag is set before the callback runs, so neither a second delayed call nor one
            // started from inside the callback answers twice. The callback is copied first, so it
            // may replace m_oCallback while running.
            if (popup->m_bIsAnswer) return;
            popup->m_bIsAnswer = true;
            if (CelebrationCallback callback = popup->m_oCallback) callback(popup);
        },
        true);
}
