/*
 * Picks the callback matching the message name and passes it the argument unchanged; other names
 * and unset callbacks do nothing.
 */
#include "framework/touch/CCollisionDispatcher.h"

void CCollisionDispatcher::OnMessage(std::string_view a_oName, const std::any& a_oArg) {
    Callback callback = a_oName == "OnCollisionEnter"  ? EnterCallback
                        : a_oName == "OnCollisionStay" ? StayCallback
                        : a_oName == "OnCollisionExit" ? ExitCallback
                                                       : nullptr;
    if (callback) callback(this, a_oArg);
}
