/*
 * Polls for a permission on a timer and reports the outcome through one callback.
 * IsEnablePermission returns true for every name, so the first poll already reports a grant.
 */
#include "scenes/startup/CPermissionManager.h"

#include "framework/schedule/FuncTimed.h"
#include "scenes/KSceneDefine.h"

#include <memory>

bool CPermissionManager::IsEnablePermission(const std::string&) const {
    return true;
}

void CPermissionManager::RequestPermission(const std::string& a_oPermission, Callback a_oCallback) {
    // The poll is called once more when it ends: the answer is given only the first time.
    auto isAnswered = std::make_shared<bool>(false);
    Func::RepeatCallFunc(this, KDefine::U_DELTA_TIME_PERMISSION_CHECK,
                         KDefine::U_MAX_DELTA_TIME_PERMISSION_CHECK,
                         [a_oPermission, a_oCallback, isAnswered](
                             CComponent* a_oComponent, const Func::TimedParams&, bool a_bIsComplete) {
                             auto* manager = static_cast<CPermissionManager*>(a_oComponent);
                             const bool isGranted = manager->IsEnablePermission(a_oPermission);
                             // Polling goes on while the permission is missing and time is left.
                             // On the completing call it falls through, so the caller hears false
                             // after a time-out instead of nothing.
                             if (!isGranted && !a_bIsComplete) return true;
                             if (!*isAnswered && a_oCallback) a_oCallback(manager, isGranted);
                             *isAnswered = true;
                             return false;
                         });
}
