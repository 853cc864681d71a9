/*
 * Turns the base popup into a timed one: Awake takes it off the navigation stack, and its show
 * sequence ends by calling ClosePopup.
 */
#include "framework/popup/CToastPopup.h"

#include "engine/core/GameObject.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/scene/CSceneManager.h"

void CToastPopup::Awake() {
    CPopup::Awake();
    // Must come before the removal, whose REMOVE event would otherwise close the toast.
    IsIgnoreNavigationEvent = true;
    CNavigationManager::Instance()->RemoveComponent(this);
    eng::GameObject* contents = ContentRoot();
    if (!contents) return;
    if (eng::GameObject* msg = contents->Find(KDefine::U_OBJ_NAME_TOAST_P_MSG_TEXT))
        m_oMsgText = msg->GetComponent<eng::Text>();
    OnLayoutChanged();
}

void CToastPopup::OnLayoutChanged() {
    if (eng::RectTransform* rect = m_oRootTransform.Get()) rect->SetSize(CSceneManager::CanvasSize);
}

void CToastPopup::Init(const std::string& a_oMsg, float a_fDuration) {
    m_fDuration = a_fDuration;
    if (eng::Text* text = MsgText()) text->SetText(a_oMsg);
}

eng::Sequence CToastPopup::CreateShowAnimation() {
    eng::Sequence sequence = CPopup::CreateShowAnimation();
    // With the default values, closing starts 0.35 + 2 = 2.35 seconds after the show begins.
    sequence.AppendInterval(m_fDuration).AppendCallback([self = eng::Ref<CToastPopup>(this)] {
        if (CToastPopup* toast = self.Get()) toast->ClosePopup();
    });
    return sequence;
}
