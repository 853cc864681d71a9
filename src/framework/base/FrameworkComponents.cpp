#include "framework/base/FrameworkComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/scene/CLoadingSceneManager.h"
#include "framework/scene/CSafeAreaFit.h"
#include "framework/scene/CUIPin.h"
#include "framework/sound/CSnd.h"
#include "framework/touch/UIComponents.h"

void RegisterFrameworkComponents() {
    eng::ComponentFactory::Register<CSnd>("CSnd");
    eng::ComponentFactory::Register<CSafeAreaFit>("CSafeAreaFit");
    eng::ComponentFactory::Register<CUIPin>("CUIPin");
    eng::ComponentFactory::Register<CSubLoadingSceneManager>("CSubLoadingSceneManager");
    RegisterUIComponents();
}
