/*
 * Starts the attribution service in two steps and records its events in the services log. Init
 * stores the parameters and defers the start; OnInit then marks the service ready, empties the
 * queue and calls back. SendLog chooses between direct delivery and the queue by IsInit, and both
 * routes end in DoSendLog, which completes the data.
 */
#include "services/CAppsFlyerManager.h"

#include "foundation/Func.h"
#include "framework/schedule/CScheduleManager.h"
#include "framework/schedule/FuncTimed.h"
#include "services/CServiceContext.h"
#include "services/FuncServices.h"
#include "services/KServicesDefine.h"

void CAppsFlyerManager::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    if (IsInit) {
        if (a_stCallbackParams.m_oCallback) a_stCallbackParams.m_oCallback(this, true);
        return;
    }
    // While a start is under way, the parameters and callback of the first call are the ones kept.
    if (m_bIsIniting) return;
    m_bIsIniting = true;
    m_stParams = a_stParams;
    m_stCallbackParams = a_stCallbackParams;
    // The key is a credential: the log (and so the dump and --verbose) only says whether one is set.
    CServicesLog::Instance().AddEvent(
        KDefine::U_SERVICE_NAME_ATTRIBUTION, "Init",
        {{"DevKey", a_stParams.m_oDevKey.empty() ? "" : "(set)"}, {"AppID", a_stParams.m_oAppID}});
    Func::LateCallFunc(this, [](CComponent* a_oComponent, const Func::TimedParams&) {
        eng::Ref<CAppsFlyerManager> self(static_cast<CAppsFlyerManager*>(a_oComponent));
        CScheduleManager::PostCallback(std::string(KDefine::U_KEY_APPS_FM_INIT_CALLBACK), [self] {
            if (CAppsFlyerManager* manager = self.Get()) manager->OnInit();
        });
    });
}

void CAppsFlyerManager::OnInit() {
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ATTRIBUTION, "Start");
    // Set before the queue is emptied and the callback runs, so an event sent from that callback
    // is delivered directly instead of being queued with nothing left to deliver it.
    IsInit = true;
    m_bIsIniting = false;
    auto pending = std::move(m_oPendingLogs);
    // A moved-from vector has an unspecified content, so it is cleared explicitly.
    m_oPendingLogs.clear();
    for (auto& [name, data] : pending)
        DoSendLog(name, std::move(data));
    if (m_stCallbackParams.m_oCallback) m_stCallbackParams.m_oCallback(this, true);
}

void CAppsFlyerManager::SendLog(const std::string& a_oName, const STServiceParams& a_oDataDict) {
    if (IsInit) {
        DoSendLog(a_oName, a_oDataDict);
    } else if (m_oPendingLogs.size() < MAX_NUM_PENDING_LOGS) {
        m_oPendingLogs.emplace_back(a_oName, a_oDataDict);
    } else {
        Func::ShowLogWarning("CAppsFlyerManager.SendLog: dropped {0}, the service has not started", a_oName);
    }
}

// Takes the data by value because it adds entries to it. A device ID or platform supplied by the
// caller is kept. For queued events the missing values are filled in at delivery, not when SendLog
// was called.
void CAppsFlyerManager::DoSendLog(const std::string& a_oName, STServiceParams a_oDataDict) {
    Func::AddParamIfAbsent(a_oDataDict, KDefine::U_LOG_KEY_DEVICE_ID, CServiceContext::DeviceID());
    Func::AddParamIfAbsent(a_oDataDict, KDefine::U_LOG_KEY_PLATFORM, CServiceContext::PlatformName());
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ATTRIBUTION, a_oName, std::move(a_oDataDict));
}
