#include "game/scene/CGameSceneManager.h"

void CGameSceneManager::Awake() {
    CSceneManager::Awake();
    SetupAwake();
}

void CGameSceneManager::Start() {
    CSceneManager::Start();
    SetupStart();
}

void CGameSceneManager::OnUpdate(float a_fDeltaTime) {
    CSceneManager::OnUpdate(a_fDeltaTime);
}

void CGameSceneManager::OnDestroy() {
    CSceneManager::OnDestroy();
}

void CGameSceneManager::OnApplicationPause(bool) {}

void CGameSceneManager::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
    if (a_eEventType == ENavigationEventType::BACK_KEY_DOWN) {
        if (IsAlive()) OnTouchPauseMenuBtn();
        return;
    }
    CSceneManager::OnReceiveNavigationEvent(a_eEventType);
}

void CGameSceneManager::SetupAwake() {}
void CGameSceneManager::SetupStart() {}
void CGameSceneManager::SetupObjPools() {}
void CGameSceneManager::SetupBGBlocks() {}
void CGameSceneManager::SetupBoardBlocks() {}
void CGameSceneManager::SetupDefBlocks() {}
void CGameSceneManager::ResetLocalize() {}
void CGameSceneManager::ResetSavedGameInfo() {}
void CGameSceneManager::ResumePlayState() {}
