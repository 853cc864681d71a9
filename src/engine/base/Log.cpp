#include "engine/base/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
std::map<std::string, Log::Listener>& Listeners() {
    static std::map<std::string, Log::Listener> listeners;
    return listeners;
}
bool g_bVerbose = false;
bool g_bQuiet = false;
} // namespace

const char* ToString(LogType a_eType) {
    switch (a_eType) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void Log::Write(std::string_view a_oText, LogType a_eType) {
    const bool isInfo = a_eType == LogType::Log;
    if (!g_bQuiet && (!isInfo || g_bVerbose)) {
        fmt::print(stderr, "[{}] {}\n", ToString(a_eType), a_oText);
    }
    // Copy so that a listener may (un)subscribe while being called.
    auto listeners = Listeners();
    for (auto& [key, listener] : listeners)
        listener(a_oText, "", a_eType);
}

void Log::Subscribe(const std::string& a_oKey, Listener a_oListener) {
    Listeners()[a_oKey] = std::move(a_oListener);
}
void Log::Unsubscribe(const std::string& a_oKey) {
    Listeners().erase(a_oKey);
}
void Log::SetVerbose(bool a_bVerbose) {
    g_bVerbose = a_bVerbose;
}
void Log::SetQuiet(bool a_bQuiet) {
    g_bQuiet = a_bQuiet;
}

} // namespace eng
