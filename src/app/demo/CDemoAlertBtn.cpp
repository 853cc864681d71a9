/*
 * Turns a tap on the button beside it into an alert popup, and the answer into a toast. Start runs
 * SetupDemoPopups first, so the canvas size and the toast creator are in place before a tap can
 * come, then hooks OnTap to the button. OnTap builds the popup under the "PopupUIs" root and hands
 * it the callback that shows the toast.
 */
#include "app/demo/CDemoAlertBtn.h"

#include "app/demo/DemoPopupRoots.h"
#include "engine/ui/Button.h"
#include "framework/popup/CAlertPopup.h"
#include "framework/popup/CToastPopupManager.h"
#include "framework/popup/FuncCreate.h"
#include "framework/popup/KPopupDefine.h"
#include "framework/resources/CResManager.h"

void CDemoAlertBtn::Start() {
    CComponent::Start();
    SetupDemoPopups();
    // The listener holds a Ref and asks it for the component at each tap, so a tap after the
    // component is gone does nothing.
    if (auto* button = gameObject()->GetComponent<eng::Button>())
        button->onClick().AddListener([self = eng::Ref<CDemoAlertBtn>(this)] {
            if (CDemoAlertBtn* btn = self.Get()) btn->OnTap();
        });
}

void CDemoAlertBtn::OnTap() {
    auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_ALERT_POPUP));
    const std::map<std::string, std::string> texts = {
        {std::string(KDefine::U_KEY_ALERT_P_TITLE), "Kestrova"},
        {std::string(KDefine::U_KEY_ALERT_P_MSG), "Popups scale up with a little overshoot and hold the game "
                                                  "still. The back key closes this one."},
        {std::string(KDefine::U_KEY_ALERT_P_OK_BTN_TEXT), "OK"},
        {std::string(KDefine::U_KEY_ALERT_P_CANCEL_BTN_TEXT), "Cancel"},
    };
    auto* alert =
        Func::CreateAlertPopup<CAlertPopup>(std::string(KDefine::U_OBJ_NAME_ALERT_POPUP), prefab.get(),
                                            DemoPopupRoot("PopupUIs"), texts, [](CAlertPopup*, bool a_bIsOK) {
                                                CToastPopupManager::Instance()->ShowToastPopup(
                                                    a_bIsOK ? "You chose OK" : "You chose Cancel", 1.0f);
                                            });
    if (alert) alert->ShowPopup(nullptr, nullptr);
}
