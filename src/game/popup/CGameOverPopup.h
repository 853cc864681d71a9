#pragma once
// The game-over result: the score, the bonus coins (paid when it opens), the best score
// and the best block, with retry, share and the menu buttons. The back key does nothing
// here.
//
// Template: "Contents" holds the text root ("ScoreText"), the image root ("BestBlockImg"
// with a child text), the coin group ("NumCoinsText"), the best-score group
// ("BestScoreText"), the button root ("RetryBtn", "ShareBtn"), the bottom-button root
// (the menu buttons), the coin particle and the coin target, named by the component's
// fields "textRoot", "imgRoot", "coinGroup", "bestScoreGroup", "btnRoot",
// "bottomBtnRoot", "coinParticle" and "coinTarget".
#include "engine/time/Sequence.h"
#include "engine/ui/Text.h"
#include "framework/popup/CPopup.h"

#include <string>

class CGameOverPopup : public CPopup {
public:
    void Load(const nlohmann::json& a_oData) override;
    void Awake() override;
    void OnDestroy() override;
    // Home: loads the title.
    void OnTouchCloseBtn() override;

    // Pays the bonus coins for a_nScore and fills the result.
    virtual void Init(int a_nScore);

    int NumBonusCoins() const { return m_nNumBonusCoins; }

protected:
    // Nudges the coin and best-score texts and, with a bonus, starts the coin flight.
    void SetupPopupContents() override;

    void OnTouchRetryBtn();
    void OnTouchShareBtn();

    int m_nScore = 0;
    int m_nNumBonusCoins = 0;
    eng::Sequence m_oCoinAnimation;
    eng::Ref<eng::Text> m_oCoinsText, m_oBestScoreText;
    eng::Ref<eng::GameObject> m_oCoinGroup, m_oBestScoreGroup, m_oTextRoot, m_oImgRoot, m_oBtnRoot,
        m_oBottomBtnRoot, m_oCoinParticle, m_oCoinTarget;

private:
    std::string m_oTextRootName = "TextRoot", m_oImgRootName = "ImgRoot", m_oCoinGroupName = "CoinGroup",
                m_oBestScoreGroupName = "BestScoreGroup", m_oBtnRootName = "BtnRoot",
                m_oBottomBtnRootName = "BottomBtnRoot", m_oCoinParticleName = "CoinParticle",
                m_oCoinTargetName = "CoinTarget";
};
