/*
 * Routes text replies from the device plugin to callbacks registered by command name. Awake
 * installs the reply handler, HandleDeviceMsg parses each reply and looks up its command, and a
 * callback marked for automatic removal is taken out before it runs.
 */
#include "services/CDeviceMsgReceiver.h"

#include "engine/core/Application.h"
#include "engine/core/DevicePlugin.h"
#include "foundation/Func.h"
#include "services/KDeviceDefine.h"

#include <nlohmann/json.hpp>

void CDeviceMsgReceiver::AddCallbackInfo(const std::string& a_oKey, STCallbackInfo a_stCallbackInfo) {
    // try_emplace leaves an existing entry alone: a second registration under the same key is
    // ignored until the first is removed.
    m_oCallbackInfoList.try_emplace(a_oKey, std::move(a_stCallbackInfo));
}

void CDeviceMsgReceiver::RemoveCallbackInfo(const std::string& a_oKey) {
    m_oCallbackInfoList.erase(a_oKey);
}

std::optional<CDeviceMsgReceiver::STDeviceMsg> CDeviceMsgReceiver::ParseDeviceMsg(std::string_view a_oText) {
    // With exceptions switched off, invalid JSON yields a discarded value, which fails the object
    // test below just as an array or a number does.
    auto oReply = nlohmann::json::parse(a_oText, nullptr, false);
    if (!oReply.is_object()) return std::nullopt;
    auto itCmd = oReply.find(KDefine::U_KEY_DEVICE_CMD);
    if (itCmd == oReply.end() || !itCmd->is_string()) return std::nullopt;
    STDeviceMsg stMsg;
    stMsg.m_oCmd = itCmd->get<std::string>();
    // The command is required but the message is optional: if it is absent or not a string, the
    // reply is still accepted with an empty message.
    if (auto itMsg = oReply.find(KDefine::U_KEY_DEVICE_MSG); itMsg != oReply.end() && itMsg->is_string()) {
        stMsg.m_oMsg = itMsg->get<std::string>();
    }
    return stMsg;
}

void CDeviceMsgReceiver::HandleDeviceMsg(const std::string& a_oMsg) {
    auto stMsg = ParseDeviceMsg(a_oMsg);
    if (!stMsg) {
        constexpr std::size_t MAX_LENGTH_LOGGED = 200;
        // Limits what a bad reply adds to the log: of 500 characters the first 200 are written,
        // and a shorter text is written whole.
        Func::ShowLogWarning("CDeviceMsgReceiver.HandleDeviceMsg: ignored a malformed reply: {0}",
                             a_oMsg.substr(0, MAX_LENGTH_LOGGED));
        return;
    }
    auto it = m_oCallbackInfoList.find(stMsg->m_oCmd);
    if (it == m_oCallbackInfoList.end()) return;

    // Copy first: the callback may register or remove callbacks.
    STCallbackInfo stCallbackInfo = it->second;
    // Removed before the call, so the callback can register the same key again; with the old entry
    // still there, the new one would be ignored.
    if (stCallbackInfo.m_bIsAutoRemove) m_oCallbackInfoList.erase(it);
    if (stCallbackInfo.m_oCallback) stCallbackInfo.m_oCallback(stMsg->m_oCmd, stMsg->m_oMsg);
}

void CDeviceMsgReceiver::Awake() {
    CSingleton::Awake();
    eng::Ref<CDeviceMsgReceiver> oSelf(this);
    // The handler goes through a Ref, so a reply that finds no receiver is dropped.
    eng::DevicePlugin::SetReplyHandler([oSelf](const std::string& a_oReply) {
        if (auto* pReceiver = oSelf.Get()) pReceiver->HandleDeviceMsg(a_oReply);
    });
}

void CDeviceMsgReceiver::OnDestroy() {
    if (!eng::Application::isQuitting()) eng::DevicePlugin::SetReplyHandler(nullptr);
    CSingleton::OnDestroy();
}
