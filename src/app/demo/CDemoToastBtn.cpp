/*
 * Hands three one-second toasts to the toast manager at each tap. Start calls SetupDemoPopups
 * before it hooks the button, since the manager needs its creator to make a toast in the demo.
 */
#include "app/demo/CDemoToastBtn.h"

#include "app/demo/DemoPopupRoots.h"
#include "engine/ui/Button.h"
#include "framework/popup/CToastPopupManager.h"

#include <fmt/format.h>

void CDemoToastBtn::Start() {
    CComponent::Start();
    SetupDemoPopups();
    if (auto* button = gameObject()->GetComponent<eng::Button>())
        button->onClick().AddListener([self = eng::Ref<CDemoToastBtn>(this)] {
            if (CDemoToastBtn* btn = self.Get()) btn->OnTap();
        });
}

void CDemoToastBtn::OnTap() {
    for (int i = 1; i <= 3; ++i)
        CToastPopupManager::Instance()->ShowToastPopup(fmt::format("Toast {} of 3", i), 1.0f);
}
