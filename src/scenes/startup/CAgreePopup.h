#pragma once
// The agreement popup: two panels (terms of service and privacy notice), each with its
// text, a tick button and a check mark shown while ticked. Once both are ticked the
// answer callback runs; a tick may be taken back until then. There is no refusal, and
// the back key does nothing here.
//
// Template: "Contents" holds "ServiceUI" and "PersonalUI"; each holds a "ContentText", an "AgreeBtn" and an
// "AgreeImg".
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/popup/CPopup.h"

#include <functional>
#include <string>

class CAgreePopup : public CPopup {
public:
    using AnswerCallback = std::function<void(CAgreePopup*)>;

    bool m_bIsAgreeService = false;
    bool m_bIsAgreePersonal = false;

    void Awake() override;
    void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override;
    virtual void Init(const std::string& a_oServiceString, const std::string& a_oPersonalString,
                      AnswerCallback a_oCallback);
    void OnTouchServiceAgreeBtn();
    void OnTouchPersonalAgreeBtn();

    eng::Text* ServiceText() const { return m_oServiceText.Get(); }
    eng::Text* PersonalText() const { return m_oPersonalText.Get(); }

private:
    void UpdateUIState();
    void CheckAnswer();

    AnswerCallback m_oCallback;
    bool m_bIsAnswered = false;
    eng::Ref<eng::GameObject> m_oServiceUI, m_oPersonalUI;
    eng::Ref<eng::Image> m_oServiceImg, m_oPersonalImg;
    eng::Ref<eng::Text> m_oServiceText, m_oPersonalText;
};
