/*
 * Registers the touch, drag, collision, trigger, event, page-scroll and popup components with the
 * engine's factory, each under a string equal to its class name. RegisterFrameworkComponents calls
 * this as its last step, so code that runs that function need not call this one.
 */
#include "framework/UIComponents.h"

#include "engine/ComponentFactory.h"
#include "framework/CAlertPopup.h"
#include "framework/CCollisionDispatcher.h"
#include "framework/CDragDispatcher.h"
#include "framework/CEventDispatcher.h"
#include "framework/CPageScrollView.h"
#include "framework/CToastPopup.h"
#include "framework/CTouchDispatcher.h"
#include "framework/CTouchFader.h"
#include "framework/CTouchScaler.h"
#include "framework/CTouchSndPlayer.h"
#include "framework/CTriggerDispatcher.h"

void RegisterUIComponents() {
    using eng::ComponentFactory;
    // The key is a separate string, so renaming a class does not change it; the two must be kept
    // equal by hand.
    ComponentFactory::Register<CTouchDispatcher>("CTouchDispatcher");
    ComponentFactory::Register<CDragDispatcher>("CDragDispatcher");
    ComponentFactory::Register<CCollisionDispatcher>("CCollisionDispatcher");
    ComponentFactory::Register<CTriggerDispatcher>("CTriggerDispatcher");
    ComponentFactory::Register<CEventDispatcher>("CEventDispatcher");
    ComponentFactory::Register<CTouchFader>("CTouchFader");
    ComponentFactory::Register<CTouchScaler>("CTouchScaler");
    ComponentFactory::Register<CTouchSndPlayer>("CTouchSndPlayer");
    ComponentFactory::Register<CPageScrollView>("CPageScrollView");
    ComponentFactory::Register<CAlertPopup>("CAlertPopup");
    ComponentFactory::Register<CToastPopup>("CToastPopup");
}
