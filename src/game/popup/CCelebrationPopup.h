#pragma once
// The celebration of a new best block of 512 or more: it comes up 0.5 s after it is
// asked to show, pays min(value, 2^20) / 512 coins, or ADS_REWARD_COIN_MULTIPLY_VALUE
// times as many after a rewarded advertisement, flies the coins to the counter and then
// answers. The back key does nothing here.
//
// Template: "Contents" holds the text root ("ScoreText"), the coin group
// ("NumCoinsText"), the ad-coin group ("NumAdsCoinsText"), the button root ("GetBtn",
// "AdsBtn", "ShareBtn"), the two particles (plain take, ad take) and the coin target,
// named by the component's fields "textRoot", "coinGroup", "adsCoinGroup", "btnRoot",
// "coinParticle", "adsCoinParticle" and "coinTarget".
#include "data/records/EBlockType.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popup/CPopup.h"

#include <functional>
#include <string>

class CCelebrationPopup : public CPopup {
public:
    using CelebrationCallback = std::function<void(CCelebrationPopup*)>;

    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    // Refreshes the ads button every 0.35 s of real time until the coins are taken.
    void OnUpdate(float a_fDeltaTime) override;
    void OnDestroy() override;

    // The callback runs once, 1 s after the coins start flying.
    virtual void Init(int a_nScore, EBlockType a_eBlockType, CelebrationCallback a_oCallback);

    int NumCoins() const { return m_nNumCoins; }
    static int NumCoinsFor(EBlockType a_eBlockType);

protected:
    void SetupPopupContents() override;

    void OnTouchGetBtn();
    void OnTouchAdsBtn();
    void OnTouchShareBtn();
    void OnCloseRewardAds();
    void StartParticleAnimation(eng::GameObject* a_oParticle);
    void SetEnableBtns(bool a_bIsEnable);

    bool m_bIsGetCoins = false;
    bool m_bIsWatchRewardAds = false;
    int m_nScore = 0;
    int m_nNumCoins = 0;
    float m_fSkipTime = 0;
    eng::Sequence m_oCoinAnimation;
    CelebrationCallback m_oCallback;
    eng::Ref<eng::Text> m_oCoinsText, m_oAdsCoinsText;
    eng::Ref<eng::Button> m_oGetBtn, m_oAdsBtn, m_oShareBtn;
    eng::Ref<eng::GameObject> m_oCoinGroup, m_oAdsCoinGroup, m_oTextRoot, m_oBtnRoot, m_oCoinParticle,
        m_oAdsCoinParticle, m_oCoinTarget;

private:
    static int AdsMultiplier();

    std::string m_oTextRootName = "TextRoot", m_oCoinGroupName = "CoinGroup",
                m_oAdsCoinGroupName = "AdsCoinGroup", m_oBtnRootName = "BtnRoot",
                m_oCoinParticleName = "CoinParticle", m_oAdsCoinParticleName = "AdsCoinParticle",
                m_oCoinTargetName = "CoinTarget";
    bool m_bIsAnswer = false;
};
