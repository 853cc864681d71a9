#pragma once
// The keyboard's and the gamepad's way through a popup or a screen: one focused button on
// the top of the navigation stack (a popup, or a screen that names where its focus
// starts), moved with the arrows (a gamepad's d-pad and stick arrive as arrows) or Tab
// and Shift+Tab, pressed with Return or Space (a gamepad's A), shown by a ring around it.
// The ring appears at the first such key (which also presses the button it starts on
// when it is Return or Space) and stays until the pointer is used; the buttons are taken
// in reading order, top row first, and the focus starts on the top's FocusStartButton,
// else on the first. A popup takes keys once its show animation has ended, and none
// while it closes. The back key stays the top's own.
//
// An engine system, installed by the app after the event system, so a key press and a
// pointer click reach a button at the same point of the frame.
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Button;
class GameObject;
} // namespace eng
class CComponent;
class CPopup;

class CButtonFocus : public eng::EngineSystem {
public:
    eng::SystemOrder order() const override { return eng::SystemOrder::Focus; }
    void PreUpdate() override;

    // The focused button, while the ring shows; none otherwise.
    eng::Button* FocusedButton() const;
    // The ring's object (its name is KRingName), while it shows.
    eng::GameObject* Ring() const { return m_oRing.Get(); }
    static constexpr const char* KRingName = "FocusRing";

private:
    // The buttons of the top that answer now, in reading order.
    static std::vector<eng::Button*> Buttons(CComponent* a_pTop);
    void ShowRing(eng::Button* a_pButton);
    void HideRing();

    eng::Ref<CComponent> m_oTop;
    // The top as a popup (none for another screen), found when the top changes.
    CPopup* m_pTopPopup = nullptr;
    eng::Ref<eng::Button> m_oFocus;
    eng::Ref<eng::GameObject> m_oRing;
};
