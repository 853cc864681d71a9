#include "game/popup/CReadyPopup.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "framework/base/KFrameworkDefine.h"
#include "framework/scene/CSceneManager.h"
#include "framework/touch/CTouchDispatcher.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/KGamePopupDefine.h"

void CReadyPopup::Awake() {
    CPopup::Awake();
    IsIgnoreNavigationEvent = true;
    IsEnableBGAnimation = false;
    SetBGColor(BGColor());
    m_oText = GamePopupUtil::Find<eng::Text>(ContentRoot(), KDefine::GS_OBJ_NAME_TEXT);
}

void CReadyPopup::OnDestroy() {
    CPopup::OnDestroy();
    if (!eng::Application::isQuitting()) m_oAnimation.Kill();
}

void CReadyPopup::Init(ReadyCallback a_oCallback) {
    m_oCallback = std::move(a_oCallback);
    StartPulse();
    eng::GameObject* responder =
        ContentRoot() ? ContentRoot()->Find(KDefine::GS_OBJ_NAME_TOUCH_RESPONDER) : nullptr;
    if (!responder) return;
    if (eng::RectTransform* rect = responder->rectTransform()) rect->SetSize(CSceneManager::CanvasSize);
    auto* dispatcher = responder->GetComponent<CTouchDispatcher>();
    if (!dispatcher) dispatcher = responder->AddComponent<CTouchDispatcher>();
    dispatcher->EndedCallback = [self = eng::Ref<CReadyPopup>(this)](CTouchDispatcher*,
                                                                     const eng::PointerEvent&) {
        if (CReadyPopup* popup = self.Get()) popup->Answer();
    };
    // The keys' way: the responder is also the popup's one button (no tint of its own).
    // A touch is the dispatcher's; the button answers only a key.
    auto* button = responder->GetComponent<eng::Button>();
    if (!button) button = responder->AddComponent<eng::Button>();
    button->SetTransition(eng::ButtonTransition::None);
    button->onClick().AddListener([self = eng::Ref<CReadyPopup>(this)] {
        CReadyPopup* popup = self.Get();
        if (popup && !eng::Input::GetMouseButtonUp(0)) popup->Answer();
    });
    m_oResponderBtn = button;
}

void CReadyPopup::Answer() {
    if (IsClose) return;
    if (ReadyCallback callback = m_oCallback) callback(this);
}

void CReadyPopup::StartPulse() {
    eng::Text* text = m_oText.Get();
    if (!text) return;
    eng::Transform* transform = text->gameObject()->transform();
    const float duration = KDefine::GS_DURATION_READY_P_ANIMATION;
    const float peak = KDefine::GS_SCALE_READY_P_TEXT;
    // Ends a pulse still running from an earlier Init, so that two sequences never drive the same
    // scale.
    m_oAnimation.Kill();
    m_oAnimation =
        eng::Sequence::Create()
            .Append(eng::Tween::LocalScale(transform, {peak, peak, 1}, duration).SetEase(eng::Ease::Linear))
            .Append(eng::Tween::LocalScale(transform, KDefine::B_SCALE_NORMAL, duration)
                        .SetEase(eng::Ease::Linear))
            .SetUnscaled()
            .OnComplete([self = eng::Ref<CReadyPopup>(this)] {
                // Each round builds a new sequence; the chain stops here once the popup is gone.
                if (CReadyPopup* popup = self.Get()) popup->StartPulse();
            });
}

eng::Sequence CReadyPopup::CreateShowAnimation() {
    return eng::Sequence::Create().Append(
        eng::Tween::LocalScale(m_oRootTransform.Get(), KDefine::B_SCALE_NORMAL, 0));
}

eng::Sequence CReadyPopup::CreateCloseAnimation() {
    // Scaling to zero in no time hides the content at once.
    return eng::Sequence::Create().Append(eng::Tween::LocalScale(m_oRootTransform.Get(), {0, 0, 0}, 0));
}
