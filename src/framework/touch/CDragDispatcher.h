#pragma once
// Hands the drags of its object to callbacks: a drag beginning (BeganCallback), each
// movement (DragCallback) and its end (EndedCallback). Each callback is optional and
// gets the dispatcher and the event.
#include "engine/ui/PointerEvent.h"
#include "framework/base/CComponent.h"

#include <functional>

class CDragDispatcher : public CComponent,
                        public eng::BeginDragHandler,
                        public eng::DragHandler,
                        public eng::EndDragHandler {
public:
    using Callback = std::function<void(CDragDispatcher*, const eng::PointerEvent&)>;

    Callback BeganCallback;
    Callback DragCallback;
    Callback EndedCallback;

    void OnBeginDrag(const eng::PointerEvent& a_rEvent) override { Invoke(BeganCallback, a_rEvent); }
    void OnDrag(const eng::PointerEvent& a_rEvent) override { Invoke(DragCallback, a_rEvent); }
    void OnEndDrag(const eng::PointerEvent& a_rEvent) override { Invoke(EndedCallback, a_rEvent); }

private:
    void Invoke(const Callback& a_oCallback, const eng::PointerEvent& a_rEvent) {
        if (Callback callback = a_oCallback) callback(this, a_rEvent);
    }
};
