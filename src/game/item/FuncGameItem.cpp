/*
 * Small bridges from the item popups to the analytics names, the advertisement service and the
 * overlay scene, which keep no state of their own.
 */
#include "game/item/FuncGameItem.h"

#include "framework/scene/CSceneManager.h"
#include "game/item/KGameItemDefine.h"
#include "services/CAdsManager.h"

std::string Func::GetGameItemName(EGameItemType a_eItemType) {
    switch (a_eItemType) {
    case EGameItemType::ITEM_A:
        return std::string(KDefine::G_GAME_ITEM_NAME_ITEM_A);
    case EGameItemType::ITEM_B:
        return std::string(KDefine::G_GAME_ITEM_NAME_ITEM_B);
    default:
        return {};
    }
}

bool Func::IsLoadGameRewardAds() {
    // IsCreated comes first, so the query answers false without touching Instance when there is no
    // manager.
    return CAdsManager::IsCreated() && CAdsManager::Instance()->IsLoadRewardAds(EAdsType::APP_LOVIN);
}

void Func::SetEnableTopStateUI(bool a_bIsEnable) {
    auto* overlay =
        CSceneManager::GetSubSceneManager<CSceneManager>(std::string(KDefine::B_SCENE_NAME_TOP_STATE));
    // Sent as a message by name, so this code needs no knowledge of the overlay's own manager
    // type.
    if (overlay) overlay->gameObject()->SendMessage(KDefine::GS_FUNC_NAME_SET_ENABLE_UI, a_bIsEnable);
}
