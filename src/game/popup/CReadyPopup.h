#pragma once
// A full-screen layer that waits for a touch: its "Text" pulses on real time until the
// player touches the content's "TouchResponder" (resized to the whole canvas), which
// answers. Shows and closes at once; the back key does nothing here.
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/popup/CPopup.h"

#include <functional>

class CReadyPopup : public CPopup {
public:
    using ReadyCallback = std::function<void(CReadyPopup*)>;

    void Awake() override;
    void OnDestroy() override;

    // The callback runs for each touch that ends on the responder, and for each Return or
    // Space (the focus presses the responder), until the popup closes.
    virtual void Init(ReadyCallback a_oCallback);
    eng::Button* FocusStartButton() const override { return m_oResponderBtn.Get(); }

protected:
    eng::Sequence CreateShowAnimation() override;
    eng::Sequence CreateCloseAnimation() override;

    eng::Sequence m_oAnimation;
    ReadyCallback m_oCallback;
    eng::Ref<eng::Text> m_oText;

private:
    void StartPulse();
    void Answer();
    eng::Ref<eng::Button> m_oResponderBtn;
};
