#pragma once
// A short message that scales up, stays m_fDuration seconds of real time and closes by
// itself. It is not on the navigation stack (it leaves at once after its creation) and
// ignores the back key. Template: "Contents" with the text "MsgText"; the content root
// covers the canvas. Toasts are queued and shown one at a time by CToastPopupManager.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/popup/CPopup.h"

#include <string>

class CToastPopup : public CPopup {
public:
    void Awake() override;
    virtual void Init(const std::string& a_oMsg, float a_fDuration);

    float Duration() const { return m_fDuration; }
    eng::Text* MsgText() const { return m_oMsgText.Get(); }

protected:
    // The base animation, then ClosePopup after the duration.
    eng::Sequence CreateShowAnimation() override;
    // The content root covers the canvas again after a new layout.
    void OnLayoutChanged() override;

    float m_fDuration = KDefine::U_DEF_DURATION_TOAST_POPUP;
    eng::Ref<eng::Text> m_oMsgText;
};
