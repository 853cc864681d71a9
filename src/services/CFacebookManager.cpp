/*
 * Simulates the service by writing its calls to CServicesLog and finishing the start-up in a
 * posted callback. Init has to complete before SendLog records anything, so events sent between
 * the call and the posted step are dropped. View changes are independent of that state and just
 * switch the activity indicator.
 */
#include "services/CFacebookManager.h"

#include "foundation/Func.h"
#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/schedule/CScheduleManager.h"
#include "services/CServiceContext.h"
#include "services/CServicesLog.h"
#include "services/KServicesDefine.h"

void CFacebookManager::Init(Callback a_oCallback) {
    if (IsInit || !Func::IsMobilePlatform()) {
        if (a_oCallback) a_oCallback(this, IsInit);
        return;
    }
    // A repeated call during start-up stops here, so the start-up is posted once and the first
    // callback stays in place.
    if (m_bIsIniting) return;
    m_bIsIniting = true;
    m_oCallback = std::move(a_oCallback);
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_SOCIAL, "Init");
    eng::Ref<CFacebookManager> self(this);
    CScheduleManager::PostCallback(std::string(KDefine::U_KEY_FACEBOOK_M_INIT_CALLBACK), [self] {
        CFacebookManager* manager = self.Get();
        if (!manager) return;
        // Both flags are updated before the callback runs, so it can already call SendLog.
        manager->m_bIsIniting = false;
        manager->IsInit = true;
        CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_SOCIAL, "ActivateApp",
                                          {{"AutoLogAppEvents", "true"}, {"AdvertiserIDCollection", "true"}});
        if (manager->m_oCallback) manager->m_oCallback(manager, manager->IsInit);
    });
}

void CFacebookManager::SendLog(const std::string& a_oName, std::optional<double> a_oValue) {
    if (!IsInit) return;
    STServiceParams params;
    // The sum comes first when given: a value of 2.5 yields ValueToSum=2.5 followed by the device
    // identifier.
    if (a_oValue) params.emplace_back("ValueToSum", fmt::format("{}", *a_oValue));
    params.emplace_back(KDefine::U_LOG_KEY_DEVICE_ID, CServiceContext::DeviceID());
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_SOCIAL, a_oName, std::move(params));
}

void CFacebookManager::OnViewStateChanged(bool a_bIsShow) {
    const std::string key(a_bIsShow ? KDefine::U_KEY_FACEBOOK_M_VIEW_STATE_SHOW_CALLBACK
                                    : KDefine::U_KEY_FACEBOOK_M_VIEW_STATE_CLOSE_CALLBACK);
    // Posting takes the indicator work off the notifying thread. The lambda copies just the flag,
    // so it does not depend on this manager still existing.
    CScheduleManager::PostCallback(key, [a_bIsShow] {
        if (a_bIsShow)
            CActivityIndicatorManager::Instance()->StopActivityIndicator();
        else
            CActivityIndicatorManager::Instance()->StartActivityIndicator(true);
    });
}
