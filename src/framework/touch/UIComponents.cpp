/*
 * Binds name strings to component types, so that the factory can create them from names found in
 * data files. Touch components and popups share this one list.
 */
#include "framework/touch/UIComponents.h"

#include "engine/core/ComponentFactory.h"
#include "framework/popup/CAlertPopup.h"
#include "framework/popup/CToastPopup.h"
#include "framework/touch/CCollisionDispatcher.h"
#include "framework/touch/CDragDispatcher.h"
#include "framework/touch/CEventDispatcher.h"
#include "framework/touch/CPageScrollView.h"
#include "framework/touch/CTouchDispatcher.h"
#include "framework/touch/CTouchFader.h"
#include "framework/touch/CTouchScaler.h"
#include "framework/touch/CTouchSndPlayer.h"
#include "framework/touch/CTriggerDispatcher.h"

void RegisterUIComponents() {
    using eng::ComponentFactory;
    // Each string must match the name used in scene and template files. Renaming a class does not
    // change its string, and changing a string breaks the files that still use the old name. A new
    // component of this group needs an include and a line here.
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
