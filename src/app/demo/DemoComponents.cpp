/*
 * Ties the demo's component classes to the type names the factory knows them by. The strings are
 * lookup keys, so they must match the names used in scene data, and registration must come before
 * those components are created.
 */
#include "app/demo/DemoComponents.h"

#include "app/demo/CDemoAlertBtn.h"
#include "app/demo/CDemoBackKey.h"
#include "app/demo/CDemoMotion.h"
#include "app/demo/CDemoSafeArea.h"
#include "app/demo/CDemoTapCounter.h"
#include "app/demo/CDemoToastBtn.h"
#include "engine/core/ComponentFactory.h"

void RegisterDemoComponents() {
    eng::ComponentFactory::Register<CDemoMotion>("CDemoMotion");
    eng::ComponentFactory::Register<CDemoTapCounter>("CDemoTapCounter");
    eng::ComponentFactory::Register<CDemoAlertBtn>("CDemoAlertBtn");
    eng::ComponentFactory::Register<CDemoToastBtn>("CDemoToastBtn");
    eng::ComponentFactory::Register<CDemoBackKey>("CDemoBackKey");
    eng::ComponentFactory::Register<CDemoSafeArea>("CDemoSafeArea");
}
