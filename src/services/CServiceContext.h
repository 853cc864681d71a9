#pragma once
// What the service managers report about the player that lives in the records and
// tables above this layer: the device identifier, the store platform, the user group,
// the install time, the consent flag and the build version. The app installs the
// providers at start-up; a provider not installed reads as empty (or no install time).
#include <chrono>
#include <functional>
#include <optional>
#include <string>

struct STServiceContext {
    std::function<std::string()> m_oDeviceID;
    std::function<std::string()> m_oPlatformName;
    // The name of the user group ("USER_A", "USER_B").
    std::function<std::string()> m_oUserType;
    // The app's install time in universal time.
    std::function<std::optional<std::chrono::sys_seconds>()> m_oUTCInstallTime;
    std::function<bool()> m_oIsAgree;
    std::function<std::string()> m_oBuildVersion;
};

class CServiceContext {
public:
    static void Set(STServiceContext a_stContext) { Context() = std::move(a_stContext); }
    static std::string DeviceID() { return Read(Context().m_oDeviceID); }
    static std::string PlatformName() { return Read(Context().m_oPlatformName); }
    static std::string UserType() { return Read(Context().m_oUserType); }
    static std::string BuildVersion() { return Read(Context().m_oBuildVersion); }
    static bool IsAgree() { return Context().m_oIsAgree && Context().m_oIsAgree(); }
    static std::optional<std::chrono::sys_seconds> UTCInstallTime() {
        return Context().m_oUTCInstallTime ? Context().m_oUTCInstallTime() : std::nullopt;
    }

private:
    static STServiceContext& Context() {
        static STServiceContext s_stContext;
        return s_stContext;
    }
    static std::string Read(const std::function<std::string()>& a_oProvider) {
        return a_oProvider ? a_oProvider() : std::string();
    }
};
