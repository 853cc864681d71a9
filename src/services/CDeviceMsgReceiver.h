#pragma once
// Receives the native device plugin's replies and hands each to the callback registered
// for its command when the command was sent. At most one callback waits per command. A
// reply is one JSON object text {"Cmd": command, "Msg": text}; replies arrive on the main
// thread between frames. Creating the receiver makes it the plugin's reply handler.
#include "framework/base/CSingleton.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class CDeviceMsgReceiver : public CSingleton<CDeviceMsgReceiver> {
public:
    // (command, reply message)
    using Callback = std::function<void(const std::string& a_oCmd, const std::string& a_oMsg)>;

    struct STCallbackInfo {
        bool m_bIsAutoRemove = false; // forget the callback once its reply arrived
        Callback m_oCallback;
    };

    struct STDeviceMsg {
        std::string m_oCmd;
        std::string m_oMsg;
    };

    // Registers only when nothing waits under the key yet; otherwise the new one is dropped.
    void AddCallbackInfo(const std::string& a_oKey, STCallbackInfo a_stCallbackInfo);
    void RemoveCallbackInfo(const std::string& a_oKey);
    bool IsWaiting(const std::string& a_oKey) const { return m_oCallbackInfoList.count(a_oKey) > 0; }

    // Entry point of every reply. A reply nobody waits for is ignored; a text that is not
    // a JSON object with a string "Cmd" is ignored with a warning. An auto-remove
    // registration is removed before its callback runs, so the callback may send the
    // same command again.
    void HandleDeviceMsg(const std::string& a_oMsg);

    // The command and message of a reply text; none when it is not a JSON object with a
    // string "Cmd". A missing or non-string "Msg" reads as empty.
    static std::optional<STDeviceMsg> ParseDeviceMsg(std::string_view a_oText);

    void Awake() override;
    void OnDestroy() override;

private:
    std::unordered_map<std::string, STCallbackInfo> m_oCallbackInfoList;
};
