/*
 * Starts the service synchronously and records its calls in CServicesLog. Unlike a posted
 * start-up, IsInit is already settled when Init calls back, so SetUserID and SendLog can follow
 * directly.
 */
#include "services/CFlurryManager.h"

#include "foundation/Func.h"
#include "services/CServiceContext.h"
#include "services/FuncServices.h"
#include "services/KServicesDefine.h"

void CFlurryManager::Init(const std::string& a_oAPIKey, Callback a_oCallback) {
    if (!IsInit && Func::IsMobilePlatform()) {
        IsInit = true;
        // The build version and consent flag are read once, here. The context providers must be
        // installed beforehand, and later changes are not reported by another Init.
        CServicesLog::Instance().AddEvent(
            KDefine::U_SERVICE_NAME_SECOND_ANALYTICS, "Init",
            {{"APIKey", a_oAPIKey},
             {"AppVersion", CServiceContext::BuildVersion()},
             {"ContinueSessionMillis", std::to_string(CONTINUE_SESSION_MILLIS)},
             {"DataSaleOptOut", CServiceContext::IsAgree() ? "true" : "false"}});
    }
    if (a_oCallback) a_oCallback(this, IsInit);
}

void CFlurryManager::SetUserID(const std::string& a_oID) {
    if (IsInit)
        CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_SECOND_ANALYTICS, "SetUserID",
                                          {{"id", a_oID}});
}

void CFlurryManager::SendLog(const std::string& a_oName, const STServiceParams& a_oDataDict) {
    if (!IsInit) return;
    // Works on a copy because the caller's list is const. A device identifier already in it is
    // kept.
    STServiceParams data = a_oDataDict;
    Func::AddParamIfAbsent(data, KDefine::U_LOG_KEY_DEVICE_ID, CServiceContext::DeviceID());
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_SECOND_ANALYTICS, a_oName, std::move(data));
}
