#include "framework/popup/CPopup.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "foundation/Func.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/scene/CSceneLayout.h"
#include "framework/scene/CSceneManager.h"
#include "framework/schedule/FuncTimed.h"

#include <fmt/format.h>

#include <cassert>
#include <limits>
#include <vector>

void CPopup::Awake() {
    CUIComponent::Awake();
    CNavigationManager::Instance()->AddComponent(this);

    eng::GameObject* object = gameObject();
    m_oContentRoot = object->Find(KDefine::U_OBJ_NAME_POPUP_CONTENT_ROOT);
    assert(m_oContentRoot && "a popup template needs its \"Contents\"");
    if (!m_oContentRoot) {
        Func::ShowLogError("popup {0} has no {1}", object->name(), KDefine::U_OBJ_NAME_POPUP_CONTENT_ROOT);
        return;
    }
    m_oRootTransform = m_oContentRoot->rectTransform();

    // Taken before the blocker is sized, so Update lays it out again only after a later revision.
    m_nLayoutRevision = CSceneLayout::Revision();
    m_oTouchResponder = CreateTouchResponder();
    if (eng::GameObject* responder = m_oTouchResponder.Get()) {
        // The first sibling lies behind the content, so the blocker does not cover the popup's own
        // buttons.
        responder->SetSiblingIndex(0);
        m_oBGImg = responder->GetComponent<eng::Image>();
    }
    m_oContentRoot->transform()->SetLocalScale(
        {KDefine::U_MIN_SCALE_POPUP, KDefine::U_MIN_SCALE_POPUP, KDefine::U_MIN_SCALE_POPUP});
    // The fade runs from the colour the image has, so it starts as the final colour with alpha 0:
    // only the opacity changes, by default from 0 to 0.5.
    eng::Color color = BGColor();
    color.a = 0;
    if (eng::Image* image = m_oBGImg.Get()) image->SetColor(color);

    if (eng::GameObject* closeBtn = m_oContentRoot->Find(KDefine::U_OBJ_NAME_POPUP_CLOSE_BTN)) {
        if (auto* button = closeBtn->GetComponent<eng::Button>()) {
            button->onClick().AddListener([self = eng::Ref<CPopup>(this)] {
                if (CPopup* popup = self.Get()) popup->OnTouchCloseBtn();
            });
        }
    }
}

void CPopup::Update() {
    CUIComponent::Update();
    if (m_nLayoutRevision == CSceneLayout::Revision()) return;
    m_nLayoutRevision = CSceneLayout::Revision();
    LayoutTouchResponder();
    OnLayoutChanged();
}

void CPopup::LayoutTouchResponder() {
    eng::GameObject* responder = m_oTouchResponder.Get();
    if (!responder) return;
    if (eng::RectTransform* rect = responder->rectTransform()) rect->SetSize(CSceneManager::CanvasSize);
    // The blocker is a child of the popup, so the world origin is converted to the popup's space.
    // For an unscaled, unrotated popup at (100, 50) this gives (-100, -50), which puts the blocker
    // back on the screen's centre.
    responder->transform()->SetLocalPosition(gameObject()->transform()->WorldToLocal({0, 0, 0}));
}

void CPopup::OnDestroy() {
    CUIComponent::OnDestroy();
    if (!eng::Application::isQuitting()) StopAllAnimations();
}

// A REMOVE that arrives while the popup is already closing stops at the IsClose check in
// ClosePopup, so it cannot start a second close animation.
void CPopup::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
    CUIComponent::OnReceiveNavigationEvent(a_eEventType);
    if (a_eEventType == ENavigationEventType::TOP) {
        eng::Time::SetTimeScale(ShowTimeScale);
    } else if (a_eEventType == ENavigationEventType::REMOVE && !IsIgnoreNavigationEvent) {
        ClosePopup();
    }
}

eng::GameObject* CPopup::CreateTouchResponder() {
    eng::GameObject* object = gameObject();
    auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_TOUCH_RESPONDER));
    const std::string name =
        fmt::format(fmt::runtime(KDefine::U_OBJ_NAME_FORMAT_POPUP_TOUCH_RESPONDER), object->name());
    // The blocker starts transparent at the popup's own origin; the position is then replaced by
    // the one below.
    eng::GameObject* responder = Func::CreateTouchResponder(
        name, prefab.get(), object, CSceneManager::CanvasSize, {0, 0, 0}, KDefine::U_DEF_COLOR_TRANSPARENT);
    // Centred on the screen's centre (the world origin), wherever the popup stands.
    if (responder) responder->transform()->SetLocalPosition(object->transform()->WorldToLocal({0, 0, 0}));
    return responder;
}

eng::Sequence CPopup::CreateShowAnimation() {
    return eng::Sequence::Create().Append(eng::Tween::LocalScale(m_oRootTransform.Get(),
                                                                 KDefine::B_SCALE_NORMAL,
                                                                 KDefine::U_DEF_DURATION_POPUP_ANIMATION)
                                              .SetEase(eng::Ease::OutBack));
}

eng::Sequence CPopup::CreateCloseAnimation() {
    const float scale = KDefine::U_MIN_SCALE_POPUP;
    return eng::Sequence::Create().Append(eng::Tween::LocalScale(m_oRootTransform.Get(),
                                                                 {scale, scale, scale},
                                                                 KDefine::U_DEF_DURATION_POPUP_ANIMATION)
                                              .SetEase(eng::Ease::InBack));
}

// On a popup being destroyed this returns before storing the callbacks, so neither of them will
// run.
void CPopup::ShowPopup(Callback a_oShowCallback, Callback a_oCloseCallback) {
    if (IsDestroy || IsBeingDestroyed()) return;
    m_oShowCallback = std::move(a_oShowCallback);
    m_oCloseCallback = std::move(a_oCloseCallback);
    auto show = [](CComponent* a_oComponent, const Func::TimedParams&) {
        static_cast<CPopup*>(a_oComponent)->StartShowPopup();
    };
    // The default delay equals denorm_min and so takes the first branch; a delay of 0.5 takes the
    // timed one.
    if (ShowAnimationDelay <= std::numeric_limits<float>::denorm_min())
        Func::LateCallFunc(this, show);
    else
        Func::LateCallFunc(this, ShowAnimationDelay, show, true);
}

void CPopup::StartShowPopup() {
    // Asked again because the popup may have been closed or destroyed between ShowPopup and this
    // deferred call. The show callback is then not called.
    if (IsClose || IsDestroy || IsBeingDestroyed()) return;
    // The content is filled while it is still tiny, before the first animated frame can show it.
    SetupPopupContents();
    StopAllAnimations();
    eng::Time::SetTimeScale(ShowTimeScale);
    m_oShowAnimation = CreateShowAnimation();
    if (m_oShowAnimation.IsActive()) {
        // Unscaled time is needed because ShowTimeScale is 0 by default, which would freeze the
        // animation at its first frame.
        m_oShowAnimation.SetUnscaled().OnComplete([self = eng::Ref<CPopup>(this)] {
            if (CPopup* popup = self.Get()) popup->CompleteShowPopup();
        });
    } else {
        CompleteShowPopup();
    }

    if (IsEnableBGAnimation && m_oBGImg) {
        m_oBGAnimation =
            eng::Tween::Colour(m_oBGImg.Get(), BGColor(), KDefine::U_DEF_DURATION_POPUP_BG_ANIMATION)
                .SetUnscaled();
    } else {
        SetBGColor(BGColor());
    }
}

// The hook and the callback both run while IsShow is still false. The callback is called through a
// copy, so replacing m_oShowCallback from inside it does not destroy the function that is running.
void CPopup::CompleteShowPopup() {
    m_oShowAnimation.Kill();
    OnShowPopup();
    if (Callback callback = m_oShowCallback) callback(this);
    IsShow = true;
    if (eng::RectTransform* root = m_oRootTransform.Get()) root->SetLocalScale(KDefine::B_SCALE_NORMAL);
}

void CPopup::ClosePopup() {
    if (IsClose || IsDestroy || IsBeingDestroyed()) return;
    IsClose = true;
    // The background keeps blocking touches while the popup scales away, until the
    // popup is destroyed.
    StopAllAnimations();
    eng::Time::SetTimeScale(CloseTimeScale);
    m_oCloseAnimation = CreateCloseAnimation();
    const bool isAnimation = m_oCloseAnimation.IsActive();
    if (isAnimation) {
        m_oCloseAnimation.SetUnscaled().OnComplete([self = eng::Ref<CPopup>(this)] {
            if (CPopup* popup = self.Get()) popup->CompleteClosePopup();
        });
    }

    if (NavigationCallback) {
        NavigationCallback = nullptr;
        CNavigationManager::Instance()->RemoveComponent(this);
    } else if (CNavigationManager::IsCreated()) {
        // A popup off the stack (a toast) hands the time scale back to the popup that is
        // up, if any, rather than letting the game run under it.
        auto* top = dynamic_cast<CPopup*>(CNavigationManager::Instance()->TopComponent());
        if (top && !top->IsClose) eng::Time::SetTimeScale(top->ShowTimeScale);
    }
    if (!isAnimation) CompleteClosePopup();
}

// The hook and the close callback run while the popup still exists, so they can read its state.
// The object is looked up only after them.
void CPopup::CompleteClosePopup() {
    m_oCloseAnimation.Kill();
    OnClosePopup();
    if (Callback callback = m_oCloseCallback) callback(this);
    if (eng::GameObject* object = gameObject()) eng::Destroy(object);
}

void CPopup::SetBGColor(const eng::Color& a_stColor) {
    // A fade left running would overwrite the new colour on its next step.
    m_oBGAnimation.Kill();
    if (eng::Image* image = m_oBGImg.Get()) image->SetColor(a_stColor);
}

void CPopup::StopAllAnimations() {
    m_oBGAnimation.Kill();
    m_oShowAnimation.Kill();
    m_oCloseAnimation.Kill();
}
