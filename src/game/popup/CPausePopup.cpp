/*
 * Turns the continue and retry buttons into a single answer for the caller's callback. Awake finds
 * the two button roots, Init wires the buttons under them, and the touch handlers do their logging
 * and payment before they call Answer. The flag set there, together with IsClose, turns away later
 * touches. Answer does not close the popup; it hands the popup to the callback.
 */
#include "game/popup/CPausePopup.h"

#include "engine/base/JsonRead.h"
#include "game/menu/CMainMenuController.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/GameServices.h"
#include "game/popup/KGamePopupDefine.h"

void CPausePopup::Load(const nlohmann::json& a_oData) {
    CPopup::Load(a_oData);
    m_oBtnRootName = eng::json::Get<std::string>(a_oData, "btnRoot", m_oBtnRootName);
    m_oBottomBtnRootName = eng::json::Get<std::string>(a_oData, "bottomBtnRoot", m_oBottomBtnRootName);
}

void CPausePopup::Awake() {
    CPopup::Awake();
    IsIgnoreNavigationEvent = true;
    m_oBtnRoot = GamePopupUtil::FindRoot(ContentRoot(), m_oBtnRootName);
    m_oBottomBtnRoot = GamePopupUtil::FindRoot(ContentRoot(), m_oBottomBtnRootName);
}

void CPausePopup::Init(PauseCallback a_oCallback) {
    m_oCallback = std::move(a_oCallback);
    using GamePopupUtil::Find;
    GamePopupUtil::Bind(Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_CONTINUE_BTN), this,
                        &CPausePopup::OnTouchContinueBtn);
    GamePopupUtil::Bind(Find<eng::Button>(m_oBtnRoot.Get(), KDefine::GS_OBJ_NAME_RETRY_BTN), this,
                        &CPausePopup::OnTouchRetryBtn);
    // The shared menu row (exit, support, ranking, settings) under the bottom button root.
    gameObject()->AddComponent<CMainMenuController>()->Init(m_oBtnRoot.Get(), m_oBottomBtnRoot.Get());
}

void CPausePopup::OnTouchCloseBtn() {
    OnTouchContinueBtn();
}

void CPausePopup::OnTouchContinueBtn() {
    if (m_bIsAnswer || IsClose) return;
    GameServices::LogClickPlay(KDefine::GS_BTN_NAME_CONTINUE);
    Answer(EPausePopupCallbackType::CONTINUE);
}

void CPausePopup::OnTouchRetryBtn() {
    // Tested before the payment, so a touch after the answer cannot pay the bonus again.
    if (m_bIsAnswer || IsClose) return;
    const int bonus = GameServices::NumBonusCoins(GameServices::GamePlayInfo().m_nScore);
    if (bonus > 0) GameServices::AddCoins(bonus);
    // Comes after the payment because LogSceneResult reads the coin total at the moment of the
    // call.
    GameServices::LogSceneResult();
    GameServices::LogClickPlay(KDefine::GS_BTN_NAME_RETRY);
    Answer(EPausePopupCallbackType::RETRY);
}

void CPausePopup::Answer(EPausePopupCallbackType a_eCallbackType) {
    m_bIsAnswer = true;
    // The local copy keeps the function alive while it runs, even if the callback replaces
    // m_oCallback or destroys the popup.
    if (PauseCallback callback = m_oCallback) callback(this, a_eCallbackType);
}
