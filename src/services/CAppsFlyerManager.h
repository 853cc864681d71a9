#pragma once
// The install-attribution service: receives every game event of LogFunc and the launch
// event. It has no platform test of its own, so it initialises everywhere. Events sent
// before the service has started (the set-up scene sends one in the very step that
// initialises it) are kept, up to MAX_NUM_PENDING_LOGS, and delivered in order once it
// has; later ones are dropped with a warning.
#include "framework/base/CSingleton.h"
#include "services/CServicesLog.h"

#include <functional>
#include <string>
#include <vector>

class CAppsFlyerManager : public CSingleton<CAppsFlyerManager> {
public:
    using Callback = std::function<void(CAppsFlyerManager*, bool)>;
    struct STParams {
        std::string m_oAppID;
        std::string m_oDevKey;
    };
    struct STCallbackParams {
        Callback m_oCallback;
    };
    static constexpr std::size_t MAX_NUM_PENDING_LOGS = 32;

    bool IsInit = false;

    // Initialises the service; at the end of this frame posts the start, which sets
    // IsInit, delivers the kept events and calls back with true. Already initialised:
    // calls back with true at once.
    void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
    // Sends the event with the data, adding "DeviceID" and "Platform" where missing.
    void SendLog(const std::string& a_oName, const STServiceParams& a_oDataDict = {});

    // The service's conversion and attribution notifications: ignored.
    void OnConversionDataSuccess(const std::string&) {}
    void OnConversionDataFail(const std::string&) {}
    void OnAppOpenAttribution(const std::string&) {}
    void OnAppOpenAttributionFailure(const std::string&) {}

private:
    void OnInit();
    void DoSendLog(const std::string& a_oName, STServiceParams a_oDataDict);

    bool m_bIsIniting = false;
    STParams m_stParams;
    STCallbackParams m_stCallbackParams;
    std::vector<std::pair<std::string, STServiceParams>> m_oPendingLogs;
};
