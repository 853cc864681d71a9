/*
 * Registers two framework components with the engine's factory by class name, then has
 * RegisterUIComponents add the interface ones.
 */
#include "framework/FrameworkComponents.h"

#include "engine/ComponentFactory.h"
#include "framework/CLoadingSceneManager.h"
#include "framework/CSnd.h"
#include "framework/UIComponents.h"

void RegisterFrameworkComponents() {
    eng::ComponentFactory::Register<CSnd>("CSnd");
    eng::ComponentFactory::Register<CSubLoadingSceneManager>("CSubLoadingSceneManager");
    RegisterUIComponents();
}
