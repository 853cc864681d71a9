/*
 * Prints each message to stderr and then passes it to the listeners in key order. The two flags
 * gate only the printing, so listeners also receive info messages that are not shown.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
// Built on first use, so code that runs during static initialisation can subscribe before this
// file's globals are set up.
std::map<std::string, Log::Listener>& Listeners() {
    static std::map<std::string, Log::Listener> listeners;
    return listeners;
}
bool g_verbose = false;
bool g_quiet = false;
} // namespace

const char* ToString(LogType type) {
    switch (type) {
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

void Log::Write(std::string_view text, LogType type) {
    const bool isInfo = type == LogType::Log;
    // Quiet wins over verbose: with both set, nothing is printed.
    if (!g_quiet && (!isInfo || g_verbose)) {
        fmt::print(stderr, "[{}] {}\n", ToString(type), text);
    }
    // Copy so that a listener may (un)subscribe while being called.
    auto listeners = Listeners();
    for (auto& [key, listener] : listeners)
        listener(text, "", type);
}

void Log::Subscribe(const std::string& key, Listener listener) {
    Listeners()[key] = std::move(listener);
}
void Log::Unsubscribe(const std::string& key) {
    Listeners().erase(key);
}
void Log::SetVerbose(bool verbose) {
    g_verbose = verbose;
}
void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}

} // namespace eng
