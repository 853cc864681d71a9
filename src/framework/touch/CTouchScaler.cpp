/*
 * Scales an object up while it is pressed and back afterwards. The pointer handlers track the
 * press in m_bIsTouch and call the enter or exit animation, and both end in SetScale, which
 * replaces the one running tween.
 */
#include "framework/touch/CTouchScaler.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"

void CTouchScaler::Load(const nlohmann::json& a_oData) {
    CUIComponent::Load(a_oData);
    m_fTouchScale = eng::json::Get(a_oData, "touchScale", m_fTouchScale);
    IsEnableAnimation = eng::json::Get(a_oData, "enableAnimation", IsEnableAnimation);
}

void CTouchScaler::Awake() {
    CUIComponent::Awake();
    // OriginScale is set to the constant, not read from the object, so a widget with another
    // resting scale must assign it after Awake.
    OriginScale = KDefine::B_SCALE_NORMAL;
}

void CTouchScaler::OnDestroy() {
    CUIComponent::OnDestroy();
    if (!eng::Application::isQuitting()) ResetAnimation();
}

void CTouchScaler::SetScale(const eng::Vec3& a_stScale, bool a_bIsAnimation) {
    // Without this the old tween would keep working against the new scale.
    ResetAnimation();
    if (IsIgnoreAnimation || !a_bIsAnimation)
        transform()->SetLocalScale(a_stScale);
    else
        m_oAnimation = eng::Tween::LocalScale(transform(), a_stScale, m_fDuration)
                           .SetEase(eng::Ease::Linear)
                           .SetUnscaled();
}

void CTouchScaler::StartEnterAnimation() {
    // Computed from OriginScale, not the current scale, so repeated presses do not add up: 2 at a
    // touch scale of 1.05 gives 2.1 each time.
    SetScale(OriginScale * m_fTouchScale, IsEnableAnimation);
}

void CTouchScaler::StartExitAnimation() {
    SetScale(OriginScale, IsEnableAnimation);
}

void CTouchScaler::OnPointerDown(const eng::PointerEvent&) {
    m_bIsTouch = true;
    StartEnterAnimation();
}

void CTouchScaler::OnPointerUp(const eng::PointerEvent&) {
    m_bIsTouch = false;
    StartExitAnimation();
}

void CTouchScaler::OnPointerEnter(const eng::PointerEvent&) {
    if (m_bIsTouch) StartEnterAnimation();
}

void CTouchScaler::OnPointerExit(const eng::PointerEvent&) {
    // The press flag stays set, so coming back before the release enlarges the object again.
    if (m_bIsTouch) StartExitAnimation();
}
