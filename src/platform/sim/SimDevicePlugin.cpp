#include "platform/sim/SimDevicePlugin.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace sim {

namespace {

// The string member of a flat JSON object, or none.
std::optional<std::string> StringMember(const nlohmann::json& a_oObject, const char* a_pName) {
    if (!a_oObject.is_object()) return std::nullopt;
    auto it = a_oObject.find(a_pName);
    if (it == a_oObject.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

float ToFloat(const std::optional<std::string>& a_oText) {
    if (!a_oText) return 0;
    try {
        return std::stof(*a_oText);
    } catch (const std::exception&) {
        return 0;
    }
}

int ToInt(const std::optional<std::string>& a_oText) {
    if (!a_oText) return 0;
    try {
        return std::stoi(*a_oText);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void SimDevicePlugin::Send(std::string_view a_oCmd, std::string_view a_oMsg) {
    m_oCommands.emplace_back(a_oCmd, a_oMsg);
    if (a_oCmd == "GetDeviceID") {
        Reply(a_oCmd, m_stConfig.deviceId);
    } else if (a_oCmd == "GetCountryCode") {
        Reply(a_oCmd, m_stConfig.countryCode);
    } else if (a_oCmd == "GetStoreVersion") {
        Reply(a_oCmd, StoreVersionReply(a_oMsg));
    } else if (a_oCmd == "ShowAlert") {
        Reply(a_oCmd, "True");
    } else if (a_oCmd == "SetBuildMode") {
        m_oBuildMode = a_oMsg;
    } else if (a_oCmd == "ActivityIndicator") {
        m_bIsActivityIndicatorShown = a_oMsg == "True";
    } else if (a_oCmd == "ShowToast") {
        m_oToasts.emplace_back(a_oMsg);
    } else if (a_oCmd == "Vibrate") {
        auto oPayload = nlohmann::json::parse(a_oMsg, nullptr, false);
        if (!oPayload.is_object()) {
            eng::Log::Warning(fmt::format("sim device: Vibrate payload is no JSON object: {}", a_oMsg));
            return;
        }
        m_oVibrations.push_back(
            {ToInt(StringMember(oPayload, "Type")), ToInt(StringMember(oPayload, "Style")),
             ToFloat(StringMember(oPayload, "Duration")), ToFloat(StringMember(oPayload, "Intensity"))});
    } else {
        eng::Log::Warning(fmt::format("sim device: unknown command {}", a_oCmd));
    }
}

std::string SimDevicePlugin::StoreVersionReply(std::string_view a_oMsg) const {
    auto oQuery = nlohmann::json::parse(a_oMsg, nullptr, false);
    auto oVersion = StringMember(oQuery, "Version");
    bool bIsOk = m_stConfig.isStoreReachable && oVersion && StringMember(oQuery, "AppID");
    nlohmann::json oReply = {
        {"Version", bIsOk ? (m_stConfig.storeVersion.empty() ? *oVersion : m_stConfig.storeVersion) : ""},
        {"Result", bIsOk ? "True" : "False"},
    };
    return oReply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SimDevicePlugin::Reply(std::string_view a_oCmd, const std::string& a_oMsg) {
    if (!m_stConfig.isAnswering) return;
    nlohmann::json oReply = {{"Cmd", a_oCmd}, {"Msg", a_oMsg}};
    std::lock_guard<std::mutex> oGuard(m_oLock);
    m_oReplies.push_back(oReply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SimDevicePlugin::TakeReplies(std::vector<std::string>& a_oReplies) {
    std::lock_guard<std::mutex> oGuard(m_oLock);
    a_oReplies.insert(a_oReplies.end(), std::make_move_iterator(m_oReplies.begin()),
                      std::make_move_iterator(m_oReplies.end()));
    m_oReplies.clear();
}

} // namespace sim
