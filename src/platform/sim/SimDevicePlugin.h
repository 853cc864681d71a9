#pragma once
// A simulated phone's native device plugin (--platform android-sim). It answers
// "GetDeviceID", "GetCountryCode" and "GetStoreVersion" and takes "Vibrate",
// "ActivityIndicator", "SetBuildMode", "ShowToast" and "ShowAlert" (answered as if OK
// was pressed). Every reply is the JSON text {"Cmd": command, "Msg": text} and becomes
// available after the command was sent, to be delivered between frames like a real
// plugin's. What the game asked of the device is kept for tests and the state dump.
#include "engine/core/DevicePlugin.h"

#include <mutex>
#include <string>
#include <vector>

namespace sim {

struct SimDeviceConfig {
    std::string deviceId = "0123456789abcdef";
    // Sent as it is (an empty text stands for a device that knows no country).
    std::string countryCode = "KR";
    // The store's latest build number; empty answers with the build number the game sent
    // (no update available).
    std::string storeVersion;
    // Whether the store query succeeds ("Result" "True" or "False").
    bool isStoreReachable = true;
    // When false, the device never answers (a plugin that hangs).
    bool isAnswering = true;
};

struct SimVibration {
    int type = 0;
    int style = 0;
    float duration = 0;
    float intensity = 0;
};

class SimDevicePlugin : public eng::DevicePlugin {
public:
    explicit SimDevicePlugin(SimDeviceConfig config = {}) : m_config(std::move(config)) {}

    void Send(std::string_view cmd, std::string_view msg) override;
    void TakeReplies(std::vector<std::string>& replies) override;

    const SimDeviceConfig& config() const { return m_config; }
    // Every command received, in order, as (command, message).
    const std::vector<std::pair<std::string, std::string>>& commands() const { return m_commands; }
    const std::string& buildMode() const { return m_buildMode; }
    bool isActivityIndicatorShown() const { return m_isActivityIndicatorShown; }
    const std::vector<SimVibration>& vibrations() const { return m_vibrations; }
    const std::vector<std::string>& toasts() const { return m_toasts; }

private:
    void Reply(std::string_view cmd, const std::string& msg);
    std::string StoreVersionReply(std::string_view msg) const;

    SimDeviceConfig m_config;
    std::mutex m_lock; // guards m_replies
    std::vector<std::string> m_replies;
    std::vector<std::pair<std::string, std::string>> m_commands;
    std::string m_buildMode;
    bool m_isActivityIndicatorShown = false;
    std::vector<SimVibration> m_vibrations;
    std::vector<std::string> m_toasts;
};

} // namespace sim
