/*
 * Plays one sound on press and another on release over the widget. Unlike in the fader and scaler,
 * m_bIsTouch here means that the pointer is over the widget, whether pressed or not.
 */
#include "framework/touch/CTouchSndPlayer.h"

#include "framework/base/KFrameworkDefine.h"
#include "framework/sound/CSndManager.h"

void CTouchSndPlayer::Awake() {
    CUIComponent::Awake();
    // Paths assigned before Awake are overwritten here.
    TouchBeganSndFilepath = KDefine::U_SND_PATH_G_TOUCH_BEGAN;
    TouchEndedSndFilepath = KDefine::U_SND_PATH_G_TOUCH_ENDED;
}

void CTouchSndPlayer::OnPointerEnter(const eng::PointerEvent&) {
    m_bIsTouch = true;
}

void CTouchSndPlayer::OnPointerExit(const eng::PointerEvent&) {
    m_bIsTouch = false;
}

void CTouchSndPlayer::OnPointerDown(const eng::PointerEvent&) {
    if (!TouchBeganSndFilepath.empty()) CSndManager::Instance()->PlayFXSnd(TouchBeganSndFilepath);
}

void CTouchSndPlayer::OnPointerUp(const eng::PointerEvent&) {
    // Enter and exit keep the flag current during a press, so a release after leaving is silent.
    if (m_bIsTouch && !TouchEndedSndFilepath.empty())
        CSndManager::Instance()->PlayFXSnd(TouchEndedSndFilepath);
}
