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
    using Listener = std::function<void(std::string_view condition, std::string_view stackTrace, LogType)>;

    static void Info(std::string_view text) { Write(text, LogType::Log); }
    static void Warning(std::string_view text) { Write(text, LogType::Warning); }
    static void Error(std::string_view text) { Write(text, LogType::Error); }
    static void Write(std::string_view text, LogType type);

    // Listeners are keyed so that subscribing the same key twice replaces the first.
    static void Subscribe(const std::string& key, Listener listener);
    static void Unsubscribe(const std::string& key);
    // Info messages are printed only when verbose (warnings and errors always are).
    static void SetVerbose(bool verbose);
    static void SetQuiet(bool quiet);
};

const char* ToString(LogType type);

} // namespace eng
