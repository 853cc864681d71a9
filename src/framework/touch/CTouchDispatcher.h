#pragma once
// Hands the pointer events of its object to callbacks: a press going down on it
// (BeganCallback), the pointer dragging on it once past the drag threshold
// (MovedCallback) and the press going up, wherever the pointer is then (EndedCallback).
// Each callback is optional and gets the dispatcher and the event.
#include "engine/ui/PointerEvent.h"
#include "framework/base/CComponent.h"

#include <functional>

class CTouchDispatcher : public CComponent,
                         public eng::PointerDownHandler,
                         public eng::PointerUpHandler,
                         public eng::DragHandler {
public:
    using Callback = std::function<void(CTouchDispatcher*, const eng::PointerEvent&)>;

    Callback BeganCallback;
    Callback MovedCallback;
    Callback EndedCallback;

    void OnPointerDown(const eng::PointerEvent& a_rEvent) override { Invoke(BeganCallback, a_rEvent); }
    void OnDrag(const eng::PointerEvent& a_rEvent) override { Invoke(MovedCallback, a_rEvent); }
    void OnPointerUp(const eng::PointerEvent& a_rEvent) override { Invoke(EndedCallback, a_rEvent); }

private:
    // A copy: a callback may replace itself or destroy the dispatcher.
    void Invoke(const Callback& a_oCallback, const eng::PointerEvent& a_rEvent) {
        if (Callback callback = a_oCallback) callback(this, a_rEvent);
    }
};
