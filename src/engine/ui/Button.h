#pragma once
// A clickable widget: a press released over it calls its click listeners, while it is
// interactable and enabled. Its own press feedback, when its transition is ColorTint,
// tints its target graphic (by default the graphic on its object) with the pressed
// colour while the pointer is down on it, and with the disabled colour while it is not
// interactable; the tint multiplies the graphic's colour and leaves color() alone. While
// it is not interactable the graphics inside it (labels, icons; not those of a button
// within it) take the disabled tint too, so an off button looks off as a whole.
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
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t listenerCount() const { return m_listeners.size(); }
    void Invoke() const;

private:
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextId = 1;
};

enum class ButtonTransition { None, ColorTint };

class Button : public Selectable,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    ClickEvent& onClick() { return m_onClick; }

    ButtonTransition transition() const { return m_transition; }
    void SetTransition(ButtonTransition transition);
    Color normalColor() const { return m_normalColor; }
    Color pressedColor() const { return m_pressedColor; }
    Color disabledColor() const { return m_disabledColor; }
    void SetNormalColor(Color color);
    void SetPressedColor(Color color);
    void SetDisabledColor(Color color);
    // The graphic the tint goes to; the first graphic on the button's object when unset.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void SetInteractable(bool interactable) override;
    bool isPressed() const { return m_pressed && m_inside; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& data) override;

private:
    void ApplyTint();
    ClickEvent m_onClick;
    ButtonTransition m_transition = ButtonTransition::ColorTint;
    Color m_normalColor = Color::White();
    Color m_pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color m_disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    Ref<Graphic> m_target;
    bool m_pressed = false;
    bool m_inside = false;
};

} // namespace eng
