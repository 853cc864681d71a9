#include "app/demo/DemoComponents.h"

#include "app/demo/CDemoMotion.h"
#include "app/demo/CDemoTapCounter.h"
#include "engine/ComponentFactory.h"

void RegisterDemoComponents() {
    eng::ComponentFactory::Register<CDemoMotion>("CDemoMotion");
    eng::ComponentFactory::Register<CDemoTapCounter>("CDemoTapCounter");
}
