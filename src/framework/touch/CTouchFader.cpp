/*
 * Tints graphics according to press and enabled state. Awake collects the graphics and the base
 * colour; the pointer and enable handlers then choose a state colour, which ApplyState multiplies
 * with OriginColor and SetColor sets or fades. m_bIsTouch spans press to release, so leaving and
 * re-entering during a press switches the tint.
 */
#include "framework/touch/CTouchFader.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/touch/KTouchDefine.h"

#include <algorithm>

void CTouchFader::Load(const nlohmann::json& a_oData) {
    CUIComponent::Load(a_oData);
    m_bIsRecursive = eng::json::Get(a_oData, "recursive", m_bIsRecursive);
    IsEnableAnimation = eng::json::Get(a_oData, "enableAnimation", IsEnableAnimation);
}

void CTouchFader::Awake() {
    CUIComponent::Awake();
    // State colours assigned before Awake are overwritten here.
    NormalColor = KDefine::U_DEF_COLOR_NORMAL;
    SelectColor = KDefine::U_DEF_COLOR_SELECT;
    DisableColor = KDefine::U_DEF_COLOR_DISABLE;
    std::vector<eng::Graphic*> graphics;
    gameObject()->GetComponentsInChildren(graphics, true);
    m_oGraphics.assign(graphics.begin(), graphics.end());
    // One slot per graphic: SetColor uses the same index for both lists, so their sizes must stay
    // equal.
    m_oAnimations.resize(m_oGraphics.size());
    // The first graphic's colour is the base for all tinted ones, also when recursive.
    if (!graphics.empty()) OriginColor = graphics.front()->color();
    if (auto* button = gameObject()->GetComponent<eng::Button>();
        button && button->transition() == eng::ButtonTransition::ColorTint)
        button->SetTransition(eng::ButtonTransition::None);
}

int CTouchFader::NumGraphics() const {
    const int count = int(m_oGraphics.size());
    return m_bIsRecursive ? count : std::min(count, 1);
}

void CTouchFader::SetColor(const eng::Color& a_stColor, bool a_bIsAnimation) {
    ResetAnimation();
    for (int i = 0; i < NumGraphics(); ++i) {
        eng::Graphic* graphic = m_oGraphics[i].Get();
        // A graphic may be gone since Awake collected it.
        if (!graphic) continue;
        if (IsIgnoreAnimation || !a_bIsAnimation)
            graphic->SetColor(a_stColor);
        else
            m_oAnimations[i] =
                eng::Tween::Colour(graphic, a_stColor, KDefine::U_DEF_DURATION_TOUCH_FADE_ANIMATION)
                    .SetUnscaled();
    }
}

void CTouchFader::ResetAnimation() {
    // Goes over all slots, not just NumGraphics, so fades started while recursive also stop after
    // recursion is switched off.
    for (eng::Tween& animation : m_oAnimations)
        animation.Kill();
}

void CTouchFader::ApplyState(const eng::Color& a_stStateColor) {
    // An origin of (1, 0.8, 0.6) with the select tint 0.5 gives (0.5, 0.4, 0.3); the tint's alpha
    // of 1 leaves alpha as it is.
    SetColor(OriginColor * a_stStateColor, IsEnableAnimation);
}

void CTouchFader::OnEnable() {
    CUIComponent::OnEnable();
    ApplyState(NormalColor);
}

void CTouchFader::OnDisable() {
    CUIComponent::OnDisable();
    // No new fade is started while the application quits.
    if (!eng::Application::isQuitting()) ApplyState(DisableColor);
}

void CTouchFader::OnDestroy() {
    CUIComponent::OnDestroy();
    if (!eng::Application::isQuitting()) ResetAnimation();
}

void CTouchFader::OnPointerDown(const eng::PointerEvent&) {
    m_bIsTouch = true;
    ApplyState(SelectColor);
}

void CTouchFader::OnPointerUp(const eng::PointerEvent&) {
    m_bIsTouch = false;
    ApplyState(NormalColor);
}

void CTouchFader::OnPointerEnter(const eng::PointerEvent&) {
    if (m_bIsTouch) ApplyState(SelectColor);
}

void CTouchFader::OnPointerExit(const eng::PointerEvent&) {
    if (m_bIsTouch) ApplyState(NormalColor);
}
