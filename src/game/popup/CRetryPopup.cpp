#include "game/popup/CRetryPopup.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "foundation/CExtension.h"
#include "foundation/Func.h"
#include "framework/base/KFrameworkDefine.h"
#include "framework/schedule/CScheduleManager.h"
#include "framework/schedule/FuncTimed.h"
#include "game/popup/CPriceShake.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/GameServices.h"
#include "game/popup/KGamePopupDefine.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <fmt/format.h>

namespace {
constexpr std::string_view kBtnNameReward = "reward";
constexpr std::string_view kBtnNameCoin = "usecoin";
constexpr std::string_view kBtnNameCancel = "nothanks";
} // namespace

int CRetryPopup::Price() {
    return CValueTable::Instance()->GetInt(std::string(KDefine::VT_KEY_RETRY_PRICE), 0);
}

void CRetryPopup::Load(const nlohmann::json& a_oData) {
    CPopup::Load(a_oData);
    m_oTextRootName = eng::json::Get<std::string>(a_oData, "textRoot", m_oTextRootName);
    m_oBtnRootName = eng::json::Get<std::string>(a_oData, "btnRoot", m_oBtnRootName);
    m_oCountdownName = eng::json::Get<std::string>(a_oData, "countdown", m_oCountdownName);
}

void CRetryPopup::Awake() {
    CPopup::Awake();
    IsIgnoreNavigationEvent = true;
    eng::GameObject* contents = ContentRoot();
    // Without content the references stay empty; the GamePopupUtil helpers accept null, so Init
    // can still run.
    if (!contents) return;
    using GamePopupUtil::Find;
    m_oTextRoot = GamePopupUtil::FindRoot(contents, m_oTextRootName);
    m_oBtnRoot = GamePopupUtil::FindRoot(contents, m_oBtnRootName);
    m_oCountdown = GamePopupUtil::FindRoot(contents, m_oCountdownName);
    // The lookups from here on search under the roots found above, so the roots must be set first.
    m_oAdsBtn = Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_ADS_BTN);
    m_oCoinBtn = Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_COIN_BTN);
    m_oCancelBtn = Find<eng::Button>(m_oTextRoot.Get(), KDefine::GS_OBJ_NAME_CANCEL_TEXT);
    if (eng::Button* coin = m_oCoinBtn.Get())
        m_oPriceText = Find<eng::Text>(coin->gameObject(), KDefine::GS_OBJ_NAME_NUMBER_TEXT);
    m_oCountText = Find<eng::Text>(m_oCountdown.Get(), KDefine::GS_OBJ_NAME_TEXT);
    if (eng::GameObject* countdown = m_oCountdown.Get())
        m_oCountAnimator = countdown->GetComponentInChildren<eng::Animator>(true);
}

void CRetryPopup::OnDestroy() {
    CPopup::OnDestroy();
    if (eng::Application::isQuitting()) return;
    Reset();
    m_oHeartAnimation.Kill();
}

void CRetryPopup::Reset() {
    // An id of 0 means no timer is running, which makes repeated calls harmless. IsCreated is
    // asked first so that Instance() is not called without a manager, as this also runs from
    // OnDestroy.
    if (m_nCountdownTimer != 0 && CScheduleManager::IsCreated())
        CScheduleManager::Instance()->RemoveTimer(m_nCountdownTimer);
    m_nCountdownTimer = 0;
}

void CRetryPopup::Init(int a_nRetryTimes, RetryCallback a_oCallback) {
    m_nCount = KDefine::GS_MAX_COUNT_RETRY_CHANCE;
    m_nRetryTimes = a_nRetryTimes;
    m_oCallback = std::move(a_oCallback);
    if (eng::Animator* animator = m_oCountAnimator.Get())
        animator->SetTrigger(KDefine::GS_PARAMETER_NAME_COUNTER_TRIGGER);

    m_oHeartIconImgList.clear();
    for (int i = 1; i <= KDefine::GS_MAX_TIMES_RETRY; ++i) {
        const std::string name = fmt::format(fmt::runtime(KDefine::GS_OBJ_NAME_FORMAT_HEART_ICON_IMG), i);
        eng::Image* heart = GamePopupUtil::Find<eng::Image>(ContentRoot(), name);
        if (heart) heart->gameObject()->SetActive(i - 1 >= a_nRetryTimes);
        m_oHeartIconImgList.emplace_back(heart);
    }

    GamePopupUtil::Bind(m_oAdsBtn.Get(), this, &CRetryPopup::OnTouchAdsBtn);
    GamePopupUtil::Bind(m_oCoinBtn.Get(), this, &CRetryPopup::OnTouchCoinBtn);
    if (eng::Button* coin = m_oCoinBtn.Get()) {
        coin->gameObject()->AddComponent<CPriceShake>()->Init(
            m_oPriceText.Get(), [self = eng::Ref<CRetryPopup>(this)] {
                const CRetryPopup* popup = self.Get();
                return popup && !popup->m_bIsAnswer && GameServices::NumCoins() < Price();
            });
    }
    GamePopupUtil::Bind(m_oCancelBtn.Get(), this, &CRetryPopup::OnTouchCancelBtn);
    GamePopupUtil::SetText(m_oPriceText.Get(), std::to_string(Price()));
    GamePopupUtil::SetText(m_oCountText.Get(), std::to_string(m_nCount));

    Reset();
    m_nCountdownTimer = CScheduleManager::Instance()->AddRealtimeTimer(
        this, KDefine::B_DELTA_TIME_INTERMEDIATE, KDefine::B_TIMES_UINT_INFINITE,
        [self = eng::Ref<CRetryPopup>(this)] {
            if (CRetryPopup* popup = self.Get()) popup->UpdateCountdownState();
        });
    GameServices::LogSceneContinue(a_nRetryTimes);
}

void CRetryPopup::SetupPopupContents() {
    CPopup::SetupPopupContents();
    // Having exactly the price is enough: at a price of 100, 99 coins disable the button and 100
    // leave it usable. OnTouchCoinBtn checks again when it charges.
    if (GameServices::NumCoins() < Price()) GamePopupUtil::SetInteractable(m_oCoinBtn.Get(), false);
}

eng::Sequence CRetryPopup::CreateCloseAnimation() {
    // The tween's target is the normal scale, so for content already at that scale it acts only as
    // a wait.
    return eng::Sequence::Create().Append(eng::Tween::LocalScale(m_oRootTransform.Get(),
                                                                 KDefine::B_SCALE_NORMAL,
                                                                 KDefine::GS_DURATION_RETRY_P_CLOSE_ANIMATION)
                                              .SetEase(eng::Ease::InExpo));
}

void CRetryPopup::SetEnableRetryBtn(bool a_bIsEnable) {
    GamePopupUtil::SetInteractable(m_oAdsBtn.Get(), a_bIsEnable);
    GamePopupUtil::SetInteractable(m_oCoinBtn.Get(), a_bIsEnable);
    // Enabling leaves the cancel button as it is, and sets the coin button without looking at the
    // coins.
    if (!a_bIsEnable) GamePopupUtil::SetInteractable(m_oCancelBtn.Get(), false);
}

void CRetryPopup::UpdateCountdownState() {
    m_fSkipTime += eng::Time::unscaledDeltaTime();
    const float step = KDefine::GS_DELTA_TIME_UPDATE_COUNTDOWN_STATE;
    // The equality test accepts a sum that rounding leaves just short of the step. One call takes
    // off one count at most and drops the surplus: after one and a half steps a count of 5 becomes
    // 4 and the timing starts again from 0.
    if ((m_fSkipTime >= step || CExtension::ExIsEquals(m_fSkipTime, step)) && m_nCount > 0) {
        m_nCount -= 1;
        m_fSkipTime = 0;
        GamePopupUtil::SetText(m_oCountText.Get(), std::to_string(m_nCount));
    }
    // The call that takes the count from 1 to 0 passes this line and starts the decline at once.
    if (m_nCount > 0) return;
    Reset();
    // Closes the choices for the delay before the decline, so that no continue can be bought after
    // the count reached 0.
    SetEnableRetryBtn(false);
    Func::LateCallFunc(
        this, KDefine::GS_DELAY_RETRY_P_CANCEL,
        [](CComponent* a_oComponent, const Func::TimedParams&) {
            static_cast<CRetryPopup*>(a_oComponent)->OnTouchCancelBtn();
        },
        true);
}

void CRetryPopup::OnTouchAdsBtn() {
    if (m_bIsAnswer) return;
    // Stopped before the advertisement opens; the real-time countdown could otherwise decline the
    // offer while the player watches.
    Reset();
    SetEnableRetryBtn(false);
    // Off mobile platforms the continue is granted without an advertisement.
    if (!Func::IsMobilePlatform()) {
        StartRetryAnimation(ERetryPopupCallbackType::ADS);
        return;
    }
    GameServices::LogAdReward(false);
    GameServices::LogClickContinue(kBtnNameReward);
    eng::Ref<CRetryPopup> self(this);
    GameServices::ShowRewardAds(
        [self](bool a_bIsSuccess) {
            // Only stores the result. ShowRewardAds reports a reward or a failure before the
            // close, so the flag is set when the close callback's delayed step reads it.
            if (CRetryPopup* popup = self.Get()) popup->m_bIsWatchRewardAds = a_bIsSuccess;
        },
        [self] {
            CRetryPopup* popup = self.Get();
            if (!popup) return;
            Func::LateCallFunc(
                popup, KDefine::GS_DELAY_RETRY_P_ADS_CLOSE,
                [](CComponent* a_oComponent, const Func::TimedParams&) {
                    auto* retry = static_cast<CRetryPopup*>(a_oComponent);
                    if (retry->m_bIsWatchRewardAds) {
                        GameServices::LogAdReward(true);
                        retry->StartRetryAnimation(ERetryPopupCallbackType::ADS);
                    } else {
                        // An advertisement without a reward counts as a refusal, so it is also
                        // logged under the cancel button's name.
                        retry->OnTouchCancelBtn();
                    }
                },
                true);
        });
}

void CRetryPopup::OnTouchCoinBtn() {
    if (m_bIsAnswer) return;
    // The coins may have gone since the offer opened: a continue is never paid on credit.
    if (!GameServices::AddCoins(-Price())) {
        // Returns with the countdown still running, so the player can yet choose the advertisement
        // or cancel.
        GamePopupUtil::SetInteractable(m_oCoinBtn.Get(), false);
        return;
    }
    GameServices::LogClickContinue(kBtnNameCoin);
    GameServices::UpdateCoinUIState();
    // Follows the successful payment, so the countdown cannot decline a continue that has been
    // paid for.
    Reset();
    StartRetryAnimation(ERetryPopupCallbackType::COIN);
}

void CRetryPopup::OnTouchCancelBtn() {
    if (m_bIsAnswer) return;
    // Touch, timeout and failed advertisement share this log entry.
    GameServices::LogClickContinue(kBtnNameCancel);
    SetEnableRetryBtn(false);
    Answer(ERetryPopupCallbackType::CANCEL);
}

void CRetryPopup::StartRetryAnimation(ERetryPopupCallbackType a_eCallbackType) {
    if (m_bIsAnswer) return;
    SetEnableRetryBtn(false);
    // The count of used continues is the index of the first unused heart: with 1 used, index 1 is
    // the second heart. Outside the list no heart is chosen.
    eng::Image* heart = m_nRetryTimes >= 0 && m_nRetryTimes < int(m_oHeartIconImgList.size())
                            ? m_oHeartIconImgList[std::size_t(m_nRetryTimes)].Get()
                            : nullptr;
    // Runs after the fade, or directly when there is no heart; both ways wait the same delay
    // before answering.
    auto answer = [self = eng::Ref<CRetryPopup>(this), a_eCallbackType] {
        CRetryPopup* popup = self.Get();
        if (!popup) return;
        Func::LateCallFunc(
            popup, KDefine::GS_DELAY_RETRY_P_CALLBACK,
            [a_eCallbackType](CComponent* a_oComponent, const Func::TimedParams&) {
                static_cast<CRetryPopup*>(a_oComponent)->Answer(a_eCallbackType);
            },
            true);
    };
    if (!heart) {
        answer();
        return;
    }
    eng::Color faded = heart->color();
    faded.a = 0;
    const float duration = KDefine::GS_DURATION_RETRY_P_HEART_ANIMATION;
    const eng::Vec3 scale = heart->gameObject()->transform()->localScale() * 2.0f;
    m_oHeartAnimation.Kill();
    m_oHeartAnimation = eng::Sequence::Create()
                            .Append(eng::Tween::Colour(heart, faded, duration))
                            .Join(eng::Tween::LocalScale(heart->gameObject()->transform(), scale, duration))
                            .SetUnscaled()
                            .OnComplete(answer);
}

void CRetryPopup::Answer(ERetryPopupCallbackType a_eCallbackType) {
    if (m_bIsAnswer) return;
    // Set before the callback runs, so a touch or delayed call arriving from inside it finds the
    // offer answered.
    m_bIsAnswer = true;
    Reset();
    if (RetryCallback callback = m_oCallback) callback(this, a_eCallbackType);
}
