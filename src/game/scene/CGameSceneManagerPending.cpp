// Board operations the popups call that the board code does not provide yet: each does
// nothing, so the popups can be opened and answered on an empty board.
#include "game/scene/CGameSceneManager.h"

void CGameSceneManager::DespawnBlock(CBlock*) {}
CGameSceneManager::BlockList CGameSceneManager::FindDropableBoardBlocks() const {
    return {};
}
int CGameSceneManager::GetBoardEndIndex() const {
    return 0;
}
void CGameSceneManager::SaveGameInfo() {}
void CGameSceneManager::SortBoardBlocks() {}
void CGameSceneManager::StartDropBlock(CBlock*) {}
void CGameSceneManager::UpdateCoinUIState() {}
