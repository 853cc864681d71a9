/*
 * Keeps one count of open starts and drives the spinner and the touch blocker from it. Each start
 * asks for them again, while only the stop that reaches 0 takes them down, both at once.
 */
#include "framework/popup/CActivityIndicatorManager.h"

#include "framework/popup/KPopupDefine.h"
#include "framework/scene/CSceneManager.h"

#include <climits>

CActivityIndicatorManager::SpinnerSender& CActivityIndicatorManager::Sender() {
    static SpinnerSender sender;
    return sender;
}

void CActivityIndicatorManager::SetSpinnerSender(SpinnerSender a_oSender) {
    Sender() = std::move(a_oSender);
}

void CActivityIndicatorManager::StartActivityIndicator(bool a_bIsShowActivityIndicator, bool a_bIsShowBlindUI,
                                                       bool a_bIsResetRefCount) {
    // Stops at INT_MAX because signed overflow is undefined. A reset turns a count of 3 into 1, so
    // a single stop then ends it. A start that shows nothing still counts.
    m_nRefCount = a_bIsResetRefCount ? 1 : (m_nRefCount < INT_MAX ? m_nRefCount + 1 : INT_MAX);
    if (a_bIsShowActivityIndicator && Sender()) Sender()(true);
    if (!a_bIsShowBlindUI) return;
    // Prefers the screen-wide root and falls back to the scene's own.
    eng::GameObject* parent = CSceneManager::ScreenTopmostUIRoot.Get();
    if (!parent) parent = CSceneManager::TopmostUIRoot.Get();
    CSceneManager::ShowTouchResponder(std::string(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER), parent,
                                      KDefine::G_DEF_COLOR_ACTIVITY_INDICATOR_BG, nullptr, false, true);
}

void CActivityIndicatorManager::StopActivityIndicator(bool a_bIsResetRefCount) {
    // An extra stop stays at 0 instead of going negative, which would swallow the next start.
    m_nRefCount = a_bIsResetRefCount ? 0 : (m_nRefCount > 0 ? m_nRefCount - 1 : 0);
    if (m_nRefCount != 0) return;
    if (Sender()) Sender()(false);
    CSceneManager::CloseTouchResponder(std::string(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER),
                                       KDefine::U_DEF_COLOR_TRANSPARENT, false);
}
