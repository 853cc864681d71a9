/*
 * Prepares the framework's shared popup state for a scene without a scene manager, and finds popup
 * roots by name. More than one button calls SetupDemoPopups; a repeated call keeps a valid canvas
 * size and sets the same creator again.
 */
#include "app/demo/DemoPopupRoots.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/CToastPopupManager.h"
#include "framework/popup/FuncCreate.h"
#include "framework/popup/KPopupDefine.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CSceneManager.h"
#include "framework/scene/FuncScene.h"

eng::GameObject* DemoPopupRoot(std::string_view a_oName) {
    return Func::FindObj(a_oName);
}

void SetupDemoPopups() {
    eng::GameObject* root = DemoPopupRoot("PopupUIs");
    if (!root) return;
    if (CSceneManager::CanvasSize.x <= 0 || CSceneManager::CanvasSize.y <= 0) {
        if (auto* canvas = root->GetComponentInParent<eng::Canvas>())
            CSceneManager::CanvasSize = canvas->rootCanvas()->rectTransform()->size();
    }
    // When a scene manager has provided a topmost root, the toast creator is left as it is.
    if (CSceneManager::ScreenTopmostUIRoot || CSceneManager::TopmostUIRoot) return;
    // The creator captures nothing and looks up its root for each toast, so it holds no pointer
    // into a scene.
    CToastPopupManager::Instance()->ToastPopupCreator = [](const std::string& a_oMsg, float a_fDuration) {
        auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_TOAST_POPUP));
        return Func::CreateToastPopup<CToastPopup>(std::string(KDefine::U_OBJ_NAME_TOAST_POPUP), prefab.get(),
                                                   DemoPopupRoot("TopmostUIs"), a_oMsg, a_fDuration);
    };
}
