#pragma once
// A recorded run as `--record` writes it and `--replay` reads it: one JSON object with the
// options that change what the game does, the record files the run started from, every
// input, pause and screen change with the frame before which it was delivered, and the
// number of frames the run lasted.
//
//   {"format": "kestrova-replay", "version": 1, "frames": 1234,
//    "options": {"seed": 1, "platform": "desktop", ..., "startTime": 1798200000,
//                "utcOffset": 3600, "display": [1920, 1080, 60], "dpi": 96},
//    "records": {"UserInfo.bytes": {"text": "..."}, "BoardInfo.bytes": {"base64": "..."}},
//    "events": [[0, "screen", 720, 1280, 0, 0, 720, 1280], [12, "down", 360.5, 640],
//               [15, "up", 360.5, 640], [20, "key-down", "Escape"], [31, "pause"], ...]}
//
// A record file is its own text when that is printable ASCII (the game writes Base64
// text), else the Base64 of its bytes; {"oversized": true} stands for a file larger than the
// game reads. A file of the run that is not listed did not exist.
//
// Reading is bounded: the file size, the nesting, the number of values and events, the
// frame count; frames of events never go down and never pass the end. Anything else is
// refused with a one-line reason.
#include "app/CommandLine.h"
#include "engine/base/Math.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

inline constexpr int kReplayVersion = 1;
inline constexpr std::size_t kMaxReplayBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxReplayEvents = 1000000;
// A day of play at 60 frames a second.
inline constexpr std::int64_t kMaxReplayFrames = 60LL * 60 * 60 * 24;

// The screen as the game sees it: its size and safe area, in pixels.
struct ReplayScreen {
    int width = 0;
    int height = 0;
    eng::Rect safeArea;
    bool operator==(const ReplayScreen&) const = default;
};

struct ReplayEvent {
    enum class Kind { Input, Pause, Resume, Quit, Screen };
    std::int64_t frame = 0; // delivered after this many frames, before the next one
    Kind kind = Kind::Input;
    eng::InputEvent input; // Kind::Input (position in screen pixels, origin bottom-left)
    ReplayScreen screen;   // Kind::Screen
};

struct ReplayRecordFile {
    std::string name;                 // one of ReplayRecordNames()
    std::optional<std::string> bytes; // none: larger than the game reads
};

struct ReplayData {
    // The behaviour options of the run: seed (always set), platform, country,
    // deviceLanguage, ads, storeVersion, deviceSilent, safeArea, startScene.
    Options options;
    bool keepWindowSize = true; // the start-up leaves the window size alone
    std::int64_t startTime = 0; // wall clock at the first frame, seconds since the epoch
    int utcOffset = 0;          // the local time zone's offset, seconds east of UTC
    eng::Resolution display;    // the display's own resolution
    float dpi = 160;
    std::vector<ReplayRecordFile> records;
    std::vector<ReplayEvent> events; // in delivery order
    std::int64_t frames = 0;
};

// Copies the options a replay carries (those of ReplayData::options) from one set to another.
void CopyReplayOptions(const Options& a_oFrom, Options& a_rTo);

// The record files a replay carries, by file name in the writable folder.
const std::vector<std::string>& ReplayRecordNames();

std::string ReplayToText(const ReplayData& a_oData);

struct ReplayReadResult {
    std::optional<ReplayData> data;
    std::string error; // why the text is not a replay; empty when read
};
ReplayReadResult ParseReplay(std::string_view a_oText);
// Reads and parses the file (at most kMaxReplayBytes).
ReplayReadResult ReadReplayFile(const std::filesystem::path& a_oPath);

// Key names as replays write them ("Escape", "Left", "A", "0", "F1", ...); none for a name
// that is not a key.
std::string_view KeyName(eng::KeyCode a_eKey);
std::optional<eng::KeyCode> KeyFromName(std::string_view a_oName);

} // namespace kestrova
