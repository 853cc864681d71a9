/*
 * Plays the native side of a phone: it takes named commands with a text payload, records them and
 * answers some in JSON. Send either queues a reply through Reply or updates the recorded state,
 * and TakeReplies collects the queue, which m_lock guards.
 */
#include "platform/sim/SimDevicePlugin.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace sim {

namespace {

// The string member of a flat JSON object, or none.
std::optional<std::string> StringMember(const nlohmann::json& object, const char* name) {
    // A failed parse is no object either, so callers can pass its result straight in.
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Numbers arrive as strings. Missing, unreadable or out-of-range text gives 0, while a leading
// number counts: "0.5s" is 0.5.
float ToFloat(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        return std::stof(*text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Reads the leading integer, so "2.7" gives 2.
int ToInt(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        return std::stoi(*text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void SimDevicePlugin::Send(std::string_view cmd, std::string_view msg) {
    // Recorded before anything is checked, so unknown and malformed commands are kept too.
    m_commands.emplace_back(cmd, msg);
    if (cmd == "GetDeviceID") {
        Reply(cmd, m_config.deviceId);
    } else if (cmd == "GetCountryCode") {
        Reply(cmd, m_config.countryCode);
    } else if (cmd == "GetStoreVersion") {
        Reply(cmd, StoreVersionReply(msg));
    } else if (cmd == "ShowAlert") {
        Reply(cmd, "True");
    } else if (cmd == "SetBuildMode") {
        m_buildMode = msg;
    } else if (cmd == "ActivityIndicator") {
        // Any text other than exactly "True" hides it.
        m_isActivityIndicatorShown = msg == "True";
    } else if (cmd == "ShowToast") {
        m_toasts.emplace_back(msg);
    } else if (cmd == "Vibrate") {
        // With these arguments bad JSON gives a discarded value instead of an exception.
        auto oPayload = nlohmann::json::parse(msg, nullptr, false);
        if (!oPayload.is_object()) {
            eng::Log::Warning(fmt::format("sim device: Vibrate payload is no JSON object: {}", msg));
            return;
        }
        m_vibrations.push_back({ToInt(StringMember(oPayload, "Type")), ToInt(StringMember(oPayload, "Style")),
                                ToFloat(StringMember(oPayload, "Duration")),
                                ToFloat(StringMember(oPayload, "Intensity"))});
    } else {
        eng::Log::Warning(fmt::format("sim device: unknown command {}", cmd));
    }
}

std::string SimDevicePlugin::StoreVersionReply(std::string_view msg) const {
    auto oQuery = nlohmann::json::parse(msg, nullptr, false);
    auto oVersion = StringMember(oQuery, "Version");
    // Succeeds only with a reachable store and both members present as strings. An empty
    // storeVersion then echoes the version asked about: "1.2" returns "1.2".
    bool bIsOk = m_config.isStoreReachable && oVersion && StringMember(oQuery, "AppID");
    nlohmann::json oReply = {
        {"Version", bIsOk ? (m_config.storeVersion.empty() ? *oVersion : m_config.storeVersion) : ""},
        {"Result", bIsOk ? "True" : "False"},
    };
    // The replace handler puts a substitute for invalid UTF-8, where dump would otherwise throw.
    return oReply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SimDevicePlugin::Reply(std::string_view cmd, const std::string& msg) {
    if (!m_config.isAnswering) return;
    // Msg is a string even when it holds JSON, so the receiver must parse a store version reply a
    // second time.
    nlohmann::json oReply = {{"Cmd", cmd}, {"Msg", msg}};
    std::lock_guard<std::mutex> oGuard(m_lock);
    m_replies.push_back(oReply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SimDevicePlugin::TakeReplies(std::vector<std::string>& replies) {
    std::lock_guard<std::mutex> oGuard(m_lock);
    replies.insert(replies.end(), std::make_move_iterator(m_replies.begin()),
                   std::make_move_iterator(m_replies.end()));
    // Moving the strings out leaves the elements behind, so the queue has to be emptied as well.
    m_replies.clear();
}

} // namespace sim
