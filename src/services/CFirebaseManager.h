#pragma once
// The analytics and crash-reporting service: the player's identity and properties, crash
// keys and the launch event. Initialises only on a phone, once its dependency check
// (a background task of the service) reports the service available.
#include "framework/base/CSingleton.h"
#include "services/CServicesLog.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CFirebaseManager : public CSingleton<CFirebaseManager> {
public:
    using Callback = std::function<void(CFirebaseManager*, bool)>;

    bool IsInit = false;

    // The configuration is not used. Calls back with IsInit: once the check has finished
    // on a phone, at once elsewhere or when already initialised.
    void Init(const std::map<std::string, std::any>& a_oConfigDataList, Callback a_oCallback);
    // All of these do nothing until initialised.
    void SetAnalyticsUserID(const std::string& a_oID);
    void SetAnalyticsDatas(const STServiceParams& a_oDataDict);
    // Logs the event with one parameter whose value is the list, with the device
    // identifier appended unless present, joined with ",".
    void SendLog(const std::string& a_oName, const std::string& a_oParameter,
                 std::vector<std::string> a_oDataList = {});
    void SetCrashUserID(const std::string& a_oID);
    void SetCrashDatas(const STServiceParams& a_oDataDict);

private:
    bool m_bIsIniting = false;
};
