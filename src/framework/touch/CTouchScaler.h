#pragma once
// The press enlargement of a widget: its object grows to OriginScale x the touch scale
// (1.05) while a press on it is held over it and returns to OriginScale otherwise, over
// m_fDuration of real time (IsEnableAnimation), linearly.
#include "engine/base/Math.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerEvent.h"
#include "framework/base/CUIComponent.h"
#include "framework/base/KFrameworkDefine.h"
#include "framework/touch/KTouchDefine.h"

class CTouchScaler : public CUIComponent,
                     public eng::PointerDownHandler,
                     public eng::PointerUpHandler,
                     public eng::PointerEnterHandler,
                     public eng::PointerExitHandler {
public:
    eng::Vec3 OriginScale = KDefine::B_SCALE_NORMAL;
    bool IsEnableAnimation = true;

    bool IsTouch() const { return m_bIsTouch; }
    float TouchScale() const { return m_fTouchScale; }

    // Stops the running scale animation, then sets or animates the local scale (at once
    // when animations are off for the object).
    void SetScale(const eng::Vec3& a_stScale, bool a_bIsAnimation);
    void SetTouchScale(float a_fScale) { m_fTouchScale = a_fScale; }
    // To the enlarged scale / back to OriginScale, whatever the press.
    void StartEnterAnimation();
    void StartExitAnimation();
    void ResetAnimation() { m_oAnimation.Kill(); }

    void Awake() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& a_oData) override;

    void OnPointerDown(const eng::PointerEvent& a_rEvent) override;
    void OnPointerUp(const eng::PointerEvent& a_rEvent) override;
    void OnPointerEnter(const eng::PointerEvent& a_rEvent) override;
    void OnPointerExit(const eng::PointerEvent& a_rEvent) override;

private:
    float m_fTouchScale = KDefine::U_DEF_SCALE_TOUCH;
    float m_fDuration = KDefine::U_DEF_DURATION_ANIMATION;
    bool m_bIsTouch = false;
    eng::Tween m_oAnimation;
};
