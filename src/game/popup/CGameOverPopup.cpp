#include "game/popup/CGameOverPopup.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/schedule/FuncTimed.h"
#include "game/block/FuncBlock.h"
#include "game/menu/CMainMenuController.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/GameServices.h"
#include "game/popup/KGamePopupDefine.h"

void CGameOverPopup::Load(const nlohmann::json& a_oData) {
    CPopup::Load(a_oData);
    using eng::json::Get;
    m_oTextRootName = Get<std::string>(a_oData, "textRoot", m_oTextRootName);
    m_oImgRootName = Get<std::string>(a_oData, "imgRoot", m_oImgRootName);
    m_oCoinGroupName = Get<std::string>(a_oData, "coinGroup", m_oCoinGroupName);
    m_oBestScoreGroupName = Get<std::string>(a_oData, "bestScoreGroup", m_oBestScoreGroupName);
    m_oBtnRootName = Get<std::string>(a_oData, "btnRoot", m_oBtnRootName);
    m_oBottomBtnRootName = Get<std::string>(a_oData, "bottomBtnRoot", m_oBottomBtnRootName);
    m_oCoinParticleName = Get<std::string>(a_oData, "coinParticle", m_oCoinParticleName);
    m_oCoinTargetName = Get<std::string>(a_oData, "coinTarget", m_oCoinTargetName);
}

void CGameOverPopup::Awake() {
    CPopup::Awake();
    IsIgnoreNavigationEvent = true;
    eng::GameObject* contents = ContentRoot();
    if (!contents) return;
    using GamePopupUtil::FindRoot;
    m_oTextRoot = FindRoot(contents, m_oTextRootName);
    m_oImgRoot = FindRoot(contents, m_oImgRootName);
    m_oCoinGroup = FindRoot(contents, m_oCoinGroupName);
    m_oBestScoreGroup = FindRoot(contents, m_oBestScoreGroupName);
    m_oBtnRoot = FindRoot(contents, m_oBtnRootName);
    m_oBottomBtnRoot = FindRoot(contents, m_oBottomBtnRootName);
    m_oCoinParticle = contents->Find(m_oCoinParticleName);
    m_oCoinTarget = contents->Find(m_oCoinTargetName);
    // The two texts are searched for inside their groups, so the groups have to be resolved above
    // first.
    m_oCoinsText = GamePopupUtil::Find<eng::Text>(m_oCoinGroup.Get(), KDefine::GS_OBJ_NAME_NUM_COINS_TEXT);
    m_oBestScoreText =
        GamePopupUtil::Find<eng::Text>(m_oBestScoreGroup.Get(), KDefine::GS_OBJ_NAME_BEST_SCORE_TEXT);
    // The particle stays hidden until the delayed flight in SetupPopupContents, which a game
    // without a bonus never starts.
    if (eng::GameObject* particle = m_oCoinParticle.Get()) particle->SetActive(false);
}

void CGameOverPopup::OnDestroy() {
    CPopup::OnDestroy();
    if (eng::Application::isQuitting()) return;
    m_oCoinAnimation.Kill();
}

void CGameOverPopup::Init(int a_nScore) {
    m_nScore = a_nScore;
    m_nNumBonusCoins = GameServices::NumBonusCoins(a_nScore);
    if (m_nNumBonusCoins > 0) GameServices::AddCoins(m_nNumBonusCoins);
    GameServices::LogSceneResult();
    // The shared menu row (support, ranking, settings) under the bottom button root.
    gameObject()->AddComponent<CMainMenuController>()->Init(m_oBtnRoot.Get(), m_oBottomBtnRoot.Get());

    const int bestBlockType = GameServices::GamePlayInfo().m_nBestBlockType;
    if (eng::GameObject* bestBlock =
            m_oImgRoot ? m_oImgRoot->Find(KDefine::GS_OBJ_NAME_BEST_BLOCK_IMG) : nullptr) {
        const auto type = static_cast<EBlockType>(bestBlockType);
        const bool isNumber = Func::IsValidNumberBlockType(bestBlockType);
        bestBlock->SetActive(isNumber);
        if (auto* image = bestBlock->GetComponent<eng::Image>(); image && isNumber) {
            // The value's face without its drawn number: the text below writes the value.
            if (auto sprite = eng::Sprite::Find(Func::GetPlainBlockSpriteName(type))) {
                image->SetSprite(sprite);
                image->SetNativeSize();
            }
        }
        if (auto* text = bestBlock->GetComponentInChildren<eng::Text>(true)) {
            text->SetText(std::to_string(bestBlockType));
            text->gameObject()->SetActive(true);
        }
    }

    GamePopupUtil::SetText(GamePopupUtil::Find<eng::Text>(m_oTextRoot.Get(), KDefine::GS_OBJ_NAME_SCORE_TEXT),
                           std::to_string(a_nScore));
    GamePopupUtil::SetText(m_oCoinsText.Get(),
                           GamePopupUtil::Format(KDefine::GS_FORMAT_GAME_OP_NUM_COINS, m_nNumBonusCoins));
    GamePopupUtil::SetText(m_oBestScoreText.Get(), std::to_string(GameServices::BestScore()));

    GamePopupUtil::Bind(GamePopupUtil::Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_RETRY_BTN),
                        this, &CGameOverPopup::OnTouchRetryBtn);
    GamePopupUtil::Bind(GamePopupUtil::Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_SHARE_BTN),
                        this, &CGameOverPopup::OnTouchShareBtn);
    GameServices::ReportScore(a_nScore);
}

void CGameOverPopup::SetupPopupContents() {
    CPopup::SetupPopupContents();
    // Shifts a text relative to where it stands, so each text may be nudged only once. A text
    // missing from the template is skipped.
    auto nudge = [](eng::Text* a_oText, float a_fOffset) {
        eng::RectTransform* rect = a_oText ? a_oText->rectTransform() : nullptr;
        if (rect) rect->SetAnchoredPosition(rect->anchoredPosition() - eng::Vec2{0, a_fOffset});
    };
    nudge(m_oCoinsText.Get(), KDefine::GS_V_OFFSET_COIN_ICON);
    nudge(m_oBestScoreText.Get(), KDefine::GS_V_OFFSET_GAME_OP_BEST_SCORE_ICON);
    // With no bonus there is nothing to fly and the wallet has not changed, so the counter needs
    // no update either.
    if (m_nNumBonusCoins <= 0) return;
    Func::LateCallFunc(
        this, KDefine::GS_DELAY_GAME_OP_COIN_ANIMATION,
        [](CComponent* a_oComponent, const Func::TimedParams&) {
            auto* popup = static_cast<CGameOverPopup*>(a_oComponent);
            // Any earlier flight is stopped before its handle is overwritten, as it could no
            // longer be killed through m_oCoinAnimation afterwards.
            popup->m_oCoinAnimation.Kill();
            popup->m_oCoinAnimation =
                GamePopupUtil::StartCoinFlight(popup->m_oCoinParticle.Get(), popup->m_oCoinTarget.Get());
            GameServices::UpdateCoinUIState();
        },
        true);
}

// The click is logged before the scene load is requested, because this popup belongs to the screen
// being left. OnTouchCloseBtn keeps the same order.
void CGameOverPopup::OnTouchRetryBtn() {
    GameServices::LogClickResult(KDefine::GS_BTN_NAME_RETRY);
    CSceneLoader::Instance()->LoadScene(std::string(KDefine::B_SCENE_NAME_GAME));
}

// Shares the score kept by Init, so the result is the one shown on the screen. The popup stays
// open.
void CGameOverPopup::OnTouchShareBtn() {
    GameServices::LogClickResult(KDefine::GS_BTN_NAME_SHARE);
    GameServices::ShareScore(m_nScore);
}

// Closing here means going to the title. CPopup's own close handler is not called; the scene
// change takes its place.
void CGameOverPopup::OnTouchCloseBtn() {
    GameServices::LogClickResult(KDefine::GS_BTN_NAME_EXIT);
    CSceneLoader::Instance()->LoadScene(std::string(KDefine::B_SCENE_NAME_TITLE));
}
