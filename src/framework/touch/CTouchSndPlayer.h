#pragma once
// The click sounds of a widget: the began sound when a press goes down on it, the ended
// sound when the press is released over it (not when it is released elsewhere). Both
// play as effect sounds at the shared effect volume; an empty path plays nothing.
#include "engine/ui/PointerEvent.h"
#include "framework/base/CUIComponent.h"

#include <string>

class CTouchSndPlayer : public CUIComponent,
                        public eng::PointerDownHandler,
                        public eng::PointerUpHandler,
                        public eng::PointerEnterHandler,
                        public eng::PointerExitHandler {
public:
    std::string TouchBeganSndFilepath;
    std::string TouchEndedSndFilepath;

    bool IsTouch() const { return m_bIsTouch; }

    void Awake() override;

    void OnPointerDown(const eng::PointerEvent& a_rEvent) override;
    void OnPointerUp(const eng::PointerEvent& a_rEvent) override;
    void OnPointerEnter(const eng::PointerEvent& a_rEvent) override;
    void OnPointerExit(const eng::PointerEvent& a_rEvent) override;

private:
    bool m_bIsTouch = false;
};
