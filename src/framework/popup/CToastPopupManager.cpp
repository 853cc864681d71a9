/*
 * Queues hidden toasts and lets Update release them singly. m_bIsShowToastPopup holds the queue
 * back until the close callback clears it, or until Update finds that the shown toast no longer
 * exists.
 */
#include "framework/popup/CToastPopupManager.h"

#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CSceneManager.h"

void CToastPopupManager::Awake() {
    CSingleton::Awake();
    ToastPopupCreator = [self = eng::Ref<CToastPopupManager>(this)](const std::string& a_oMsg,
                                                                    float a_fDuration) -> CToastPopup* {
        CToastPopupManager* manager = self.Get();
        return manager ? manager->CreateToastPopup(a_oMsg, a_fDuration) : nullptr;
    };
}

void CToastPopupManager::ShowToastPopup(const std::string& a_oMsg, float a_fDuration) {
    CToastPopup* toast = ToastPopupCreator ? ToastPopupCreator(a_oMsg, a_fDuration) : nullptr;
    if (!toast) return;
    // The creation hooks have already run, so the toast is off the navigation stack before it is
    // hidden to wait.
    toast->gameObject()->SetActive(false);
    m_oToastPopupList.emplace_back(toast);
}

CToastPopup* CToastPopupManager::CreateToastPopup(const std::string& a_oMsg, float a_fDuration) {
    eng::GameObject* parent = CSceneManager::ScreenTopmostUIRoot.Get();
    if (!parent) parent = CSceneManager::TopmostUIRoot.Get();
    auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_TOAST_POPUP));
    return Func::CreateToastPopup<CToastPopup>(std::string(KDefine::U_OBJ_NAME_TOAST_POPUP), prefab.get(),
                                               parent, a_oMsg, a_fDuration);
}

void CToastPopupManager::Update() {
    CSingleton::Update();
    if (m_bIsShowToastPopup && !m_oShowToastPopup) m_bIsShowToastPopup = false;
    // Passes over toasts destroyed while waiting and stops at the first live one, which sets the
    // flag. From a queue of one dead and two live toasts, the dead one is dropped, the next is
    // shown and one stays queued.
    while (!m_bIsShowToastPopup && !m_oToastPopupList.empty()) {
        CToastPopup* toast = m_oToastPopupList.front().Get();
        m_oToastPopupList.pop_front();
        if (!toast || toast->IsBeingDestroyed()) continue;
        m_bIsShowToastPopup = true;
        m_oShowToastPopup = toast;
        toast->gameObject()->SetActive(true);
        // Runs after the close animation, so two toasts do not overlap; the following one is
        // picked up by a later Update.
        toast->ShowPopup(nullptr, [self = eng::Ref<CToastPopupManager>(this)](CPopup*) {
            if (CToastPopupManager* manager = self.Get()) {
                manager->m_bIsShowToastPopup = false;
                manager->m_oShowToastPopup = nullptr;
            }
        });
    }
}
