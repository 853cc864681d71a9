/*
 * Records analytics and crash-reporting calls in CServicesLog under two service names, both gated
 * by the one IsInit flag. Init sets that flag in a posted callback, so calls made before it has
 * run leave no trace. The device identifier is read from CServiceContext at each SendLog.
 */
#include "services/CFirebaseManager.h"

#include "foundation/Func.h"
#include "framework/schedule/CScheduleManager.h"
#include "services/CServiceContext.h"
#include "services/KServicesDefine.h"

#include <algorithm>

void CFirebaseManager::Init(const std::map<std::string, std::any>&, Callback a_oCallback) {
    if (IsInit || !Func::IsMobilePlatform()) {
        if (a_oCallback) a_oCallback(this, IsInit);
        return;
    }
    if (m_bIsIniting) return;
    m_bIsIniting = true;
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ANALYTICS, "CheckDependencies");
    // The simulated service is always available; its check finishes on a worker and
    // reports back through the scheduler like any finished task.
    eng::Ref<CFirebaseManager> self(this);
    // The callback is copied into the posted function rather than kept in a member. fmt::runtime
    // is used for a format text that is not checked at compile time, so a bad placeholder there
    // would throw when Init runs.
    CScheduleManager::PostCallback(
        fmt::format(fmt::runtime(KDefine::B_KEY_FORMAT_ASYNC_TASK_CALLBACK), 0), [self, a_oCallback] {
            CFirebaseManager* manager = self.Get();
            if (!manager) return;
            // The state is final before the callback runs, so the callback can set user
            // identifiers and send events straight away.
            manager->m_bIsIniting = false;
            manager->IsInit = true;
            CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ANALYTICS, "Init");
            if (a_oCallback) a_oCallback(manager, manager->IsInit);
        });
}

void CFirebaseManager::SetAnalyticsUserID(const std::string& a_oID) {
    if (IsInit)
        CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ANALYTICS, "SetUserID", {{"id", a_oID}});
}

void CFirebaseManager::SetAnalyticsDatas(const STServiceParams& a_oDataDict) {
    if (IsInit)
        CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ANALYTICS, "SetUserProperties",
                                          a_oDataDict);
}

// The list is taken by value because the identifier may be appended to it. With device "d7", {"a",
// "b"} is logged as "a,b,d7", while {"d7", "a"} stays "d7,a".
void CFirebaseManager::SendLog(const std::string& a_oName, const std::string& a_oParameter,
                               std::vector<std::string> a_oDataList) {
    if (!IsInit) return;
    const std::string deviceID = CServiceContext::DeviceID();
    if (std::find(a_oDataList.begin(), a_oDataList.end(), deviceID) == a_oDataList.end())
        a_oDataList.push_back(deviceID);
    std::string joined;
    for (const std::string& item : a_oDataList) {
        // The separator is added once there is text before it, so the joined value does not start
        // with one.
        if (!joined.empty()) joined += KDefine::U_TOKEN_FIREBASE_ANALYTICS_LOG_DATA;
        joined += item;
    }
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ANALYTICS, a_oName, {{a_oParameter, joined}});
}

// Crash data waits for the same start-up as analytics but is logged under the crash service's
// name.
void CFirebaseManager::SetCrashUserID(const std::string& a_oID) {
    if (IsInit)
        CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_CRASH, "SetUserID", {{"id", a_oID}});
}

void CFirebaseManager::SetCrashDatas(const STServiceParams& a_oDataDict) {
    if (IsInit)
        CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_CRASH, "SetCustomKeys", a_oDataDict);
}
