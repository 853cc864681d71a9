// The game scene manager's side of the popups: the continue offer and its removal, the
// game over, the celebration, the ready popup, the pause popups and the boost choice.
#include "game/scene/CGameSceneManager.h"

void CGameSceneManager::ShowRetryPopup() {}

void CGameSceneManager::OnReceiveRetryPopupCallback(CRetryPopup*, ERetryPopupCallbackType) {}

CGameSceneManager::BlockList CGameSceneManager::FindRemoveableBoardBlock() {
    return {};
}

void CGameSceneManager::HandleRetryPopupCallback(const BlockList&) {}

void CGameSceneManager::StartBlockRemoveAnimation(const BlockList&, RemoveCallback) {}

void CGameSceneManager::OnCompleteRemoveAnimation(const BlockList&) {}

void CGameSceneManager::ShowGameOverPopup() {
    if (GameState == EGameState::FINISH) return;
    GameState = EGameState::FINISH;
    ResetSavedGameInfo();
}

void CGameSceneManager::ShowCelebrationPopup(EBlockType) {}

void CGameSceneManager::OnReceiveCelebrationPopupCallback(CCelebrationPopup*) {}

void CGameSceneManager::ShowReadyPopup() {}

void CGameSceneManager::OnReceiveReadyPopupCallback(CReadyPopup*) {
    ResumePlayState();
}

void CGameSceneManager::ShowPausePopup() {
    if (m_nRetryTimes >= 0 && m_nRetryTimes < static_cast<int>(PlayTimes.size()))
        PlayTimes[m_nRetryTimes] = PlayTime;
}

bool CGameSceneManager::IsEnableShowPausePopup() const {
    return true;
}

void CGameSceneManager::OnTouchPauseMenuBtn() {
    if (m_nRetryTimes >= 0 && m_nRetryTimes < static_cast<int>(PlayTimes.size()))
        PlayTimes[m_nRetryTimes] = PlayTime;
}

void CGameSceneManager::OnReceivePausePopupCallback(CPausePopup*, EPausePopupCallbackType) {}

// Until the boost choice exists the game starts at once.
void CGameSceneManager::ShowBoostItemPopup() {
    OnReceiveBoostItemPopupCallback(nullptr);
}

void CGameSceneManager::OnReceiveBoostItemPopupCallback(CBoostItemPopup*) {
    GameState = EGameState::PLAY;
    SetupDefBlocks();
}

void CGameSceneManager::StartBoostItemAAnimation() {}

void CGameSceneManager::OnCompleteBoostItemAAnimation() {}

void CGameSceneManager::StartBoostItemBAnimation() {}

void CGameSceneManager::OnCompleteBoostItemBAnimation() {}
