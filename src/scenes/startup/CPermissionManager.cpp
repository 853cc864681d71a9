#include "scenes/startup/CPermissionManager.h"

#include "framework/schedule/FuncTimed.h"
#include "scenes/KSceneDefine.h"

bool CPermissionManager::IsEnablePermission(const std::string&) const {
    return true;
}

void CPermissionManager::RequestPermission(const std::string& a_oPermission, Callback a_oCallback) {
    Func::RepeatCallFunc(
        this, KDefine::U_DELTA_TIME_PERMISSION_CHECK, KDefine::U_MAX_DELTA_TIME_PERMISSION_CHECK,
        [a_oPermission, a_oCallback](CComponent* a_oComponent, const Func::TimedParams&, bool a_bIsComplete) {
            auto* manager = static_cast<CPermissionManager*>(a_oComponent);
            const bool isGranted = manager->IsEnablePermission(a_oPermission);
            if (!isGranted && !a_bIsComplete) return true;
            // Once, when granted or when the time is up.
            if (a_oCallback && (a_bIsComplete || isGranted)) a_oCallback(manager, isGranted);
            return false;
        });
}
