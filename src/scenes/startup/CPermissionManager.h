#pragma once
// Platform permissions: whether one is granted, and asking the user for one. The desktop
// and the simulated phone grant every permission.
#include "framework/base/CSingleton.h"

#include <functional>
#include <string>

class CPermissionManager : public CSingleton<CPermissionManager> {
public:
    using Callback = std::function<void(CPermissionManager*, bool)>;

    bool IsEnablePermission(const std::string& a_oPermission) const;
    // Asks for the permission, then polls every 0.15 s of game time for at most 15 s
    // until it is granted, and calls back once with whether it is.
    void RequestPermission(const std::string& a_oPermission, Callback a_oCallback);
};
