#include "scenes/startup/CAgreePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollingText.h"
#include "scenes/KSceneDefine.h"

namespace {
// Both texts keep the template's size; one longer than its box scrolls by dragging.
void ShowText(eng::Text* a_oText, const std::string& a_oString) {
    if (!a_oText) return;
    a_oText->SetRichText(false);
    eng::ScrollingText* scroller = a_oText->gameObject()->GetComponent<eng::ScrollingText>();
    if (!scroller) scroller = a_oText->gameObject()->AddComponent<eng::ScrollingText>();
    scroller->SetText(a_oString);
}
} // namespace

void CAgreePopup::Awake() {
    CPopup::Awake();
    IsIgnoreNavigationEvent = true;
    eng::GameObject* contents = ContentRoot();
    if (!contents) return;
    m_oServiceUI = contents->Find(KDefine::AS_OBJ_NAME_SERVICE_UI);
    m_oPersonalUI = contents->Find(KDefine::AS_OBJ_NAME_PERSONAL_UI);
    // Holds references to the members, so one loop fills both panels. It is gone when Awake
    // returns, which is why the listener copies the handler.
    struct STPanel {
        eng::Ref<eng::GameObject>& m_oUI;
        eng::Ref<eng::Image>& m_oImg;
        eng::Ref<eng::Text>& m_oText;
        void (CAgreePopup::*m_pHandler)();
    };
    STPanel panels[] = {
        {m_oServiceUI, m_oServiceImg, m_oServiceText, &CAgreePopup::OnTouchServiceAgreeBtn},
        {m_oPersonalUI, m_oPersonalImg, m_oPersonalText, &CAgreePopup::OnTouchPersonalAgreeBtn}};
    eng::Ref<CAgreePopup> self(this);
    for (STPanel& panel : panels) {
        eng::GameObject* ui = panel.m_oUI.Get();
        if (!ui) continue;
        if (eng::GameObject* img = ui->Find(KDefine::AS_OBJ_NAME_AGREE_IMG))
            panel.m_oImg = img->GetComponent<eng::Image>();
        if (eng::GameObject* text = ui->Find(KDefine::AS_OBJ_NAME_CONTENT_TEXT))
            panel.m_oText = text->GetComponent<eng::Text>();
        if (eng::GameObject* btn = ui->Find(KDefine::AS_OBJ_NAME_AGREE_BTN)) {
            if (auto* button = btn->GetComponent<eng::Button>()) {
                auto handler = panel.m_pHandler;
                // Holds a checked reference and not the raw this: a click that comes after the
                // popup is gone finds null and is dropped.
                button->onClick().AddListener([self, handler] {
                    if (CAgreePopup* popup = self.Get()) (popup->*handler)();
                });
            }
        }
    }
}

void CAgreePopup::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
    // The agreement can only be left by agreeing.
    if (a_eEventType == ENavigationEventType::BACK_KEY_DOWN) return;
    CPopup::OnReceiveNavigationEvent(a_eEventType);
}

void CAgreePopup::Init(const std::string& a_oServiceString, const std::string& a_oPersonalString,
                       AnswerCallback a_oCallback) {
    m_oCallback = std::move(a_oCallback);
    ShowText(m_oServiceText.Get(), a_oServiceString);
    ShowText(m_oPersonalText.Get(), a_oPersonalString);
    UpdateUIState();
}

void CAgreePopup::OnTouchServiceAgreeBtn() {
    m_bIsAgreeService = !m_bIsAgreeService;
    UpdateUIState();
    CheckAnswer();
}

void CAgreePopup::OnTouchPersonalAgreeBtn() {
    m_bIsAgreePersonal = !m_bIsAgreePersonal;
    UpdateUIState();
    CheckAnswer();
}

void CAgreePopup::UpdateUIState() {
    if (eng::Image* img = m_oServiceImg.Get()) img->gameObject()->SetActive(m_bIsAgreeService);
    if (eng::Image* img = m_oPersonalImg.Get()) img->gameObject()->SetActive(m_bIsAgreePersonal);
}

void CAgreePopup::CheckAnswer() {
    if (m_bIsAnswered || !m_bIsAgreeService || !m_bIsAgreePersonal) return;
    // Set before the call, so taps that arrive while the popup is closing, even a tick taken back
    // and set again, do not run the callback a second time.
    m_bIsAnswered = true;
    if (m_oCallback) m_oCallback(this);
}
