#pragma once
// Shows toasts one at a time, in the order they were asked for. Each request creates the
// toast at once (hidden) and queues it; when no toast is up, the next frame shows the
// first in the queue, and the next one follows once it has closed. Main thread.
#include "engine/core/Ref.h"
#include "framework/base/CSingleton.h"
#include "framework/popup/CToastPopup.h"
#include "framework/popup/KPopupDefine.h"

#include <deque>
#include <functional>
#include <string>

class CToastPopupManager : public CSingleton<CToastPopupManager> {
public:
    using Creator = std::function<CToastPopup*(const std::string&, float)>;

    // Makes each queued toast; CreateToastPopup unless replaced.
    Creator ToastPopupCreator;

    void ShowToastPopup(const std::string& a_oMsg, float a_fDuration = KDefine::U_DEF_DURATION_TOAST_POPUP);
    // A toast "ToastPopup" from the toast template under the screen topmost root (the
    // root scene's "TopmostUIs" when there is none).
    CToastPopup* CreateToastPopup(const std::string& a_oMsg, float a_fDuration);

    bool IsShowToastPopup() const { return m_bIsShowToastPopup; }
    std::size_t NumQueuedToastPopups() const { return m_oToastPopupList.size(); }

    void Awake() override;
    // Shows the next toast when none is up.
    void Update() override;

private:
    bool m_bIsShowToastPopup = false;
    std::deque<eng::Ref<CToastPopup>> m_oToastPopupList;
    // The toast that is up: if it goes without closing (its scene unloaded), the queue
    // moves on.
    eng::Ref<CToastPopup> m_oShowToastPopup;
};
