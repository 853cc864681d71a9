/*
 * Picks the callback by message name and calls a copy of it, so the callback may replace itself;
 * any other message gives an empty callback and is ignored.
 */
#include "framework/touch/CTriggerDispatcher.h"

void CTriggerDispatcher::OnMessage(std::string_view a_oName, const std::any& a_oArg) {
    Callback callback = a_oName == "OnTriggerEnter"  ? EnterCallback
                        : a_oName == "OnTriggerStay" ? StayCallback
                        : a_oName == "OnTriggerExit" ? ExitCallback
                                                     : nullptr;
    if (callback) callback(this, a_oArg);
}
