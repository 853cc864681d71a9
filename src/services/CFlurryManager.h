#pragma once
// The second analytics service (with crash reporting): the player's identifier and the
// launch event. Initialises only on a phone.
#include "framework/base/CSingleton.h"
#include "services/CServicesLog.h"

#include <functional>
#include <string>

class CFlurryManager : public CSingleton<CFlurryManager> {
public:
    using Callback = std::function<void(CFlurryManager*, bool)>;
    // After this long in the background, a return counts as a new visit.
    static constexpr int CONTINUE_SESSION_MILLIS = 60000;

    bool IsInit = false;

    // Starts the service with the key on a phone (logging and crash reporting on, the
    // build version as app version, the data-sale opt-out from the consent flag); calls
    // back with IsInit at once.
    void Init(const std::string& a_oAPIKey, Callback a_oCallback);
    // Both do nothing until initialised.
    void SetUserID(const std::string& a_oID);
    // Adds "DeviceID" where missing.
    void SendLog(const std::string& a_oName, const STServiceParams& a_oDataDict = {});
};
