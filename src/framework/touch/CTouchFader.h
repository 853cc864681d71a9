#pragma once
// The press tint of a widget: its graphic's colour (OriginColor, read at creation) times
// SelectColor while a press on it is held over it, times NormalColor otherwise, and times
// DisableColor while the component is disabled. Changes fade over 0.25 s of real time
// (IsEnableAnimation). Only the first graphic of the object and its children is tinted
// unless SetRecursive(true). A button's own colour-tint feedback on the object is
// switched off, so the two do not stack.
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "framework/base/CUIComponent.h"

#include <vector>

class CTouchFader : public CUIComponent,
                    public eng::PointerDownHandler,
                    public eng::PointerUpHandler,
                    public eng::PointerEnterHandler,
                    public eng::PointerExitHandler {
public:
    eng::Color OriginColor = eng::Color::Black();
    eng::Color NormalColor = eng::Color::Black();
    eng::Color SelectColor = eng::Color::Black();
    eng::Color DisableColor = eng::Color::Black();
    bool IsEnableAnimation = true;

    // How many graphics are tinted: all collected ones when recursive, else at most one.
    int NumGraphics() const;
    bool IsTouch() const { return m_bIsTouch; }

    // Stops the running fades, then sets or fades the tinted graphics to the colour (at
    // once when animations are off for the object).
    void SetColor(const eng::Color& a_stColor, bool a_bIsAnimation);
    void SetRecursive(bool a_bIsRecursive) { m_bIsRecursive = a_bIsRecursive; }
    void ResetAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& a_oData) override;

    void OnPointerDown(const eng::PointerEvent& a_rEvent) override;
    void OnPointerUp(const eng::PointerEvent& a_rEvent) override;
    void OnPointerEnter(const eng::PointerEvent& a_rEvent) override;
    void OnPointerExit(const eng::PointerEvent& a_rEvent) override;

private:
    void ApplyState(const eng::Color& a_stStateColor);

    bool m_bIsRecursive = false;
    bool m_bIsTouch = false;
    std::vector<eng::Ref<eng::Graphic>> m_oGraphics;
    std::vector<eng::Tween> m_oAnimations;
};
