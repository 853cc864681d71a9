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
    explicit SimDevicePlugin(SimDeviceConfig a_stConfig = {}) : m_stConfig(std::move(a_stConfig)) {}

    void Send(std::string_view a_oCmd, std::string_view a_oMsg) override;
    void TakeReplies(std::vector<std::string>& a_oReplies) override;

    const SimDeviceConfig& config() const { return m_stConfig; }
    // Every command received, in order, as (command, message).
    const std::vector<std::pair<std::string, std::string>>& commands() const { return m_oCommands; }
    const std::string& buildMode() const { return m_oBuildMode; }
    bool isActivityIndicatorShown() const { return m_bIsActivityIndicatorShown; }
    const std::vector<SimVibration>& vibrations() const { return m_oVibrations; }
    const std::vector<std::string>& toasts() const { return m_oToasts; }

private:
    void Reply(std::string_view a_oCmd, const std::string& a_oMsg);
    std::string StoreVersionReply(std::string_view a_oMsg) const;

    SimDeviceConfig m_stConfig;
    std::mutex m_oLock; // guards m_oReplies
    std::vector<std::string> m_oReplies;
    std::vector<std::pair<std::string, std::string>> m_oCommands;
    std::string m_oBuildMode;
    bool m_bIsActivityIndicatorShown = false;
    std::vector<SimVibration> m_oVibrations;
    std::vector<std::string> m_oToasts;
};

} // namespace sim
