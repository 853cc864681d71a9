#pragma once
// A clickable widget: a press released over it calls its click listeners, while it is
// interactable and enabled. Its own press feedback, when its transition is ColorTint,
// tints its target graphic (by default the graphic on its object) with the pressed
// colour while the pointer is down on it, and with the disabled colour while it is not
// interactable; the tint multiplies the graphic's colour and leaves color() alone.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <utility>
#include <vector>

namespace eng {

// Listeners called in the order they were added. Listeners added or removed while the
// event runs take effect from its next run.
class ClickEvent {
public:
    using Listener = std::function<void()>;
    // Returns an id for RemoveListener.
    int AddListener(Listener a_oListener);
    void RemoveListener(int a_nId);
    void RemoveAllListeners() { m_oListeners.clear(); }
    std::size_t listenerCount() const { return m_oListeners.size(); }
    void Invoke() const;

private:
    std::vector<std::pair<int, Listener>> m_oListeners;
    int m_nNextId = 1;
};

enum class ButtonTransition { None, ColorTint };

class Button : public Selectable,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    ClickEvent& onClick() { return m_oOnClick; }

    ButtonTransition transition() const { return m_eTransition; }
    void SetTransition(ButtonTransition a_eTransition);
    Color normalColor() const { return m_oNormalColor; }
    Color pressedColor() const { return m_oPressedColor; }
    Color disabledColor() const { return m_oDisabledColor; }
    void SetNormalColor(Color a_oColor);
    void SetPressedColor(Color a_oColor);
    void SetDisabledColor(Color a_oColor);
    // The graphic the tint goes to; the first graphic on the button's object when unset.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* a_pGraphic);

    void SetInteractable(bool a_bInteractable) override;
    bool isPressed() const { return m_bPressed && m_bInside; }

    void OnPointerDown(const PointerEvent& a_rEvent) override;
    void OnPointerUp(const PointerEvent& a_rEvent) override;
    void OnPointerClick(const PointerEvent& a_rEvent) override;
    void OnPointerEnter(const PointerEvent& a_rEvent) override;
    void OnPointerExit(const PointerEvent& a_rEvent) override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& a_oData) override;

private:
    void ApplyTint();
    ClickEvent m_oOnClick;
    ButtonTransition m_eTransition = ButtonTransition::ColorTint;
    Color m_oNormalColor = Color::White();
    Color m_oPressedColor{0.784f, 0.784f, 0.784f, 1};
    Color m_oDisabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    Ref<Graphic> m_oTarget;
    bool m_bPressed = false;
    bool m_bInside = false;
};

} // namespace eng
