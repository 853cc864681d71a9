/*
 * Registers the game's own components by name and then lets the popup module add its own.
 */
#include "game/GameComponents.h"

#include "engine/core/ComponentFactory.h"
#include "game/block/CBlock.h"
#include "game/block/CParticle.h"
#include "game/hud/CText.h"
#include "game/item/CGameItemStorePopup.h"
#include "game/item/CGameItemUsePopup.h"
#include "game/popup/GamePopupComponents.h"
#include "game/scene/CSubGameSceneManager.h"

void RegisterGameComponents() {
    // The names are plain strings, so the compiler does not notice one that differs from the data
    // files.
    eng::ComponentFactory::Register<CSubGameSceneManager>("CSubGameSceneManager");
    eng::ComponentFactory::Register<CBlock>("CBlock");
    eng::ComponentFactory::Register<CParticle>("CParticle");
    eng::ComponentFactory::Register<CText>("CText");
    eng::ComponentFactory::Register<CGameItemStorePopup>("CGameItemStorePopup");
    eng::ComponentFactory::Register<CGameItemUsePopup>("CGameItemUsePopup");
    // Popup types registered there need no line here.
    RegisterGamePopupComponents();
}
