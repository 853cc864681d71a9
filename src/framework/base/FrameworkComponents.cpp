/*
 * Maps type names to component classes in the factory, directly for two of them and through
 * RegisterUIComponents for the rest.
 */
#include "framework/base/FrameworkComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/scene/CLoadingSceneManager.h"
#include "framework/sound/CSnd.h"
#include "framework/touch/UIComponents.h"

void RegisterFrameworkComponents() {
    eng::ComponentFactory::Register<CSnd>("CSnd");
    eng::ComponentFactory::Register<CSubLoadingSceneManager>("CSubLoadingSceneManager");
    RegisterUIComponents();
}
