#pragma once
// The engine's log. Messages go to stderr (errors and warnings) and to every subscribed
// listener, on the calling thread (the game logs from the main thread).
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogType { Error, Assert, Warning, Log, Exception };

class Log {
public:
    using Listener =
        std::function<void(std::string_view a_oCondition, std::string_view a_oStackTrace, LogType)>;

    static void Info(std::string_view a_oText) { Write(a_oText, LogType::Log); }
    static void Warning(std::string_view a_oText) { Write(a_oText, LogType::Warning); }
    static void Error(std::string_view a_oText) { Write(a_oText, LogType::Error); }
    static void Write(std::string_view a_oText, LogType a_eType);

    // Listeners are keyed so that subscribing the same key twice replaces the first.
    static void Subscribe(const std::string& a_oKey, Listener a_oListener);
    static void Unsubscribe(const std::string& a_oKey);
    // Info messages are printed only when verbose (warnings and errors always are).
    static void SetVerbose(bool a_bVerbose);
    static void SetQuiet(bool a_bQuiet);
};

const char* ToString(LogType a_eType);

} // namespace eng
