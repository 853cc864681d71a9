#pragma once
// Hands the trigger-volume events of its object to callbacks: another body entering
// (EnterCallback), staying in (StayCallback) and leaving (ExitCallback) the volume. They
// arrive as the messages "OnTriggerEnter", "OnTriggerStay" and "OnTriggerExit" with the
// other body as their argument, which each callback gets with the dispatcher.
#include "framework/base/CComponent.h"

#include <any>
#include <functional>

class CTriggerDispatcher : public CComponent {
public:
    using Callback = std::function<void(CTriggerDispatcher*, const std::any&)>;

    Callback EnterCallback;
    Callback StayCallback;
    Callback ExitCallback;

    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
};
