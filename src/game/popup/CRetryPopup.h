#pragma once
// The continue offer, opened when the board overflows while continues are left. It counts
// 5 down to 0 on real time and then declines itself; the player continues by watching a
// rewarded advertisement or by paying RETRY_PRICE coins, and either way the first unused
// heart fades before the answer. The back key does nothing here.
//
// Template: "Contents" holds the hearts "HeartIconImg_01" and "HeartIconImg_02", the text
// root (with the button "CancelText"), the button root (with "AdsBtn" and "CoinBtn", whose
// child "NumberText" shows the price) and the countdown object (an animator with the
// trigger "Counter" and the child text "Text"). The roots are named by the component's
// "textRoot", "btnRoot" and "countdown" fields.
#include "engine/anim/Animator.h"
#include "engine/time/TimerSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/popup/CPopup.h"
#include "game/base/EPopupCallbackType.h"

#include <functional>
#include <string>
#include <vector>

class CRetryPopup : public CPopup {
public:
    using RetryCallback = std::function<void(CRetryPopup*, ERetryPopupCallbackType)>;

    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    void OnDestroy() override;

    // Stops the countdown.
    virtual void Reset();
    // a_nRetryTimes continues are used already (their hearts are hidden). The callback
    // gets exactly one answer.
    virtual void Init(int a_nRetryTimes, RetryCallback a_oCallback);

    // The ads and coin buttons' interactivity; disabling also disables the cancel button.
    void SetEnableRetryBtn(bool a_bIsEnable);

    int Count() const { return m_nCount; }

protected:
    // The coin button is non-interactive while the coins are below the price.
    void SetupPopupContents() override;
    // The content keeps its size and vanishes when the time is up.
    eng::Sequence CreateCloseAnimation() override;

    void UpdateCountdownState();
    void OnTouchAdsBtn();
    void OnTouchCoinBtn();
    void OnTouchCancelBtn();
    void StartRetryAnimation(ERetryPopupCallbackType a_eCallbackType);

    bool m_bIsWatchRewardAds = false;
    int m_nCount = 0;
    int m_nRetryTimes = 0;
    float m_fSkipTime = 0;
    RetryCallback m_oCallback;
    eng::Ref<eng::Text> m_oPriceText, m_oCountText;
    eng::Ref<eng::Button> m_oAdsBtn, m_oCoinBtn, m_oCancelBtn;
    eng::Ref<eng::Animator> m_oCountAnimator;
    std::vector<eng::Ref<eng::Image>> m_oHeartIconImgList;
    eng::Ref<eng::GameObject> m_oTextRoot, m_oBtnRoot, m_oCountdown;

private:
    void Answer(ERetryPopupCallbackType a_eCallbackType);
    static int Price();

    std::string m_oTextRootName = "TextRoot", m_oBtnRootName = "BtnRoot", m_oCountdownName = "Countdown";
    eng::TimerId m_nCountdownTimer = 0;
    eng::Sequence m_oHeartAnimation;
    bool m_bIsAnswer = false;
};
