/*
 * Extends the pause popup with a score line and a leaderboard report; the answer buttons and the
 * one-answer rule stay with the base class, whose step runs first in each method.
 */
#include "game/popup/CPauseMenuPopup.h"

#include "engine/base/JsonRead.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/GameServices.h"
#include "game/popup/KGamePopupDefine.h"

void CPauseMenuPopup::Load(const nlohmann::json& a_oData) {
    CPausePopup::Load(a_oData);
    m_oTextRootName = eng::json::Get<std::string>(a_oData, "textRoot", m_oTextRootName);
    m_oTestUIsName = eng::json::Get<std::string>(a_oData, "testPanel", m_oTestUIsName);
}

void CPauseMenuPopup::Awake() {
    CPausePopup::Awake();
    // Must come after the base Awake, which sets this flag to true.
    IsIgnoreNavigationEvent = false;
    m_oTextRoot = GamePopupUtil::FindRoot(ContentRoot(), m_oTextRootName);
    // Looked up without FindRoot, whose fallback to the content root would make the next line hide
    // the whole content.
    m_oTestUIs = ContentRoot() ? ContentRoot()->Find(m_oTestUIsName) : nullptr;
    if (eng::GameObject* test = m_oTestUIs.Get()) test->SetActive(false);
}

void CPauseMenuPopup::Init(int a_nScore, PauseCallback a_oCallback) {
    CPausePopup::Init(std::move(a_oCallback));
    m_nScore = a_nScore;
    GamePopupUtil::SetText(GamePopupUtil::Find<eng::Text>(m_oTextRoot.Get(), KDefine::GS_OBJ_NAME_SCORE_TEXT),
                           std::to_string(a_nScore));
    GameServices::ReportScore(a_nScore);
}
