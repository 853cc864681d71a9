#pragma once
// Hands the physical collisions of its object to callbacks: a collision beginning
// (EnterCallback), going on (StayCallback) and ending (ExitCallback). They arrive as the
// messages "OnCollisionEnter", "OnCollisionStay" and "OnCollisionExit" with the collision
// as their argument, which each callback gets with the dispatcher.
#include "framework/base/CComponent.h"

#include <any>
#include <functional>

class CCollisionDispatcher : public CComponent {
public:
    using Callback = std::function<void(CCollisionDispatcher*, const std::any&)>;

    Callback EnterCallback;
    Callback StayCallback;
    Callback ExitCallback;

    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
};
