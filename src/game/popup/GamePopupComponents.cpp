/*
 * Makes the popup classes known to the component factory under fixed names.
 */
#include "game/popup/GamePopupComponents.h"

#include "engine/core/ComponentFactory.h"
#include "game/popup/CBoostItemPopup.h"
#include "game/popup/CCelebrationPopup.h"
#include "game/popup/CGameOverPopup.h"
#include "game/popup/CPauseMenuPopup.h"
#include "game/popup/CPausePopup.h"
#include "game/popup/CReadyPopup.h"
#include "game/popup/CRetryPopup.h"

// Has to run before a template naming one of these types is loaded. The strings are the names used
// by the templates, so renaming a class must not change its string unless the templates change
// too.
void RegisterGamePopupComponents() {
    using eng::ComponentFactory;
    ComponentFactory::Register<CRetryPopup>("CRetryPopup");
    ComponentFactory::Register<CGameOverPopup>("CGameOverPopup");
    ComponentFactory::Register<CCelebrationPopup>("CCelebrationPopup");
    ComponentFactory::Register<CReadyPopup>("CReadyPopup");
    ComponentFactory::Register<CPausePopup>("CPausePopup");
    ComponentFactory::Register<CPauseMenuPopup>("CPauseMenuPopup");
    ComponentFactory::Register<CBoostItemPopup>("CBoostItemPopup");
}
