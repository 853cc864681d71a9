#include "app/replay/ReplayFile.h"

#include "app/BoundedRead.h"
#include "data/codec/CBase64.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/KDataDefine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrova {
namespace {

using Json = nlohmann::json;
using EventKind = ReplayEvent::Kind;
using InputKind = eng::InputEvent::Kind;

constexpr const char* kFormat = "kestrova-replay";
// Deep enough for the format (an event's array inside the events array inside the object).
constexpr int kMaxDepth = 8;
// JSON values of the largest replay the bounds allow, with room for the records and options.
constexpr std::size_t kMaxValues = kMaxReplayEvents * 10 + 1000;
// Limits the absolute value of a pointer coordinate. A float of this size still resolves a
// sixteenth of a unit.
constexpr double kMaxCoordinate = 1e6;
// Limits window and display sides as well as safe-area values, far below where the casts to int
// would lose anything.
constexpr int kMaxScreenSide = 100000;

// Why a text is not a replay; caught at the reader's edge.
struct ReplayError {
    std::string message;
};

// Being noreturn lets OneOf and ReadEvent end in a call to it without a return value.
[[noreturn]] void Fail(std::string a_oMessage) {
    throw ReplayError{std::move(a_oMessage)};
}

// The spellings used in the file, for reading and writing alike. A changed spelling makes existing
// replays unreadable.
const std::pair<InputKind, const char*> kInputNames[] = {{InputKind::PointerDown, "down"},
                                                         {InputKind::PointerMove, "move"},
                                                         {InputKind::PointerUp, "up"},
                                                         {InputKind::KeyDown, "key-down"},
                                                         {InputKind::KeyUp, "key-up"}};
// Input is absent here because an input event is written under its own name from kInputNames.
const std::pair<EventKind, const char*> kEventNames[] = {{EventKind::Pause, "pause"},
                                                         {EventKind::Resume, "resume"},
                                                         {EventKind::Quit, "quit"},
                                                         {EventKind::Screen, "screen"}};

// An outside value in a message: as JSON, so on one line, and cut short.
std::string Shown(const Json& a_oValue) {
    constexpr std::size_t kMaxShown = 40;
    // Replacing bad UTF-8 keeps dump from throwing while an error message is being built.
    std::string text = a_oValue.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

// Chooses between the text and Base64 forms of a record. Line breaks, tabs and bytes above 0x7e
// count as unprintable; an empty text passes.
bool IsPrintableAscii(const std::string& a_oText) {
    return std::all_of(a_oText.begin(), a_oText.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// --- reading: typed fields, each failing with the field's name

const Json& Field(const Json& a_oObject, const char* a_pKey, const std::string& a_oWhere) {
    // The result refers into the parsed document and is valid only as long as that is. a_oWhere is
    // put in front as it stands, so it brings its own separator: "options: " gives: options:
    // missing "seed".
    const auto it = a_oObject.find(a_pKey);
    if (it == a_oObject.end()) Fail(fmt::format("{}missing \"{}\"", a_oWhere, a_pKey));
    return *it;
}

// Takes whole numbers within both limits, inclusive; 3.0 is refused because it is stored as a
// floating value. The unsigned check comes before the signed read, as 18446744073709551615 would
// otherwise turn into -1 and pass as a UTC offset. The upper limit is cast to unsigned there, so
// it must not be negative.
std::int64_t Integer(const Json& a_oValue, std::int64_t a_nMin, std::int64_t a_nMax,
                     const std::string& a_oWhat) {
    if (!a_oValue.is_number_integer()) Fail(fmt::format("{} is not a whole number", a_oWhat));
    // Unsigned values above the signed range are out of every range here.
    if (a_oValue.is_number_unsigned() && a_oValue.get<std::uint64_t>() > std::uint64_t(a_nMax))
        Fail(fmt::format("{} is not between {} and {}", a_oWhat, a_nMin, a_nMax));
    const std::int64_t n = a_oValue.get<std::int64_t>();
    if (n < a_nMin || n > a_nMax) Fail(fmt::format("{} is not between {} and {}", a_oWhat, a_nMin, a_nMax));
    return n;
}

// The limit applies to the absolute value and is tested on the double, before narrowing to float.
// Whole numbers are accepted too.
float Number(const Json& a_oValue, double a_dLimit, const std::string& a_oWhat) {
    if (!a_oValue.is_number()) Fail(fmt::format("{} is not a number", a_oWhat));
    const double d = a_oValue.get<double>();
    if (!std::isfinite(d) || std::abs(d) > a_dLimit) Fail(fmt::format("{} is out of range", a_oWhat));
    return static_cast<float>(d);
}

// Testing the type first gives a message with the field's name instead of the JSON library's own
// type error.
std::string String(const Json& a_oValue, const std::string& a_oWhat) {
    if (!a_oValue.is_string()) Fail(fmt::format("{} is not a text", a_oWhat));
    return a_oValue.get<std::string>();
}

// The match is exact, including case.
std::string OneOf(const Json& a_oValue, std::initializer_list<const char*> a_oAllowed,
                  const std::string& a_oWhat) {
    std::string s = String(a_oValue, a_oWhat);
    for (const char* a : a_oAllowed) {
        if (s == a) return s;
    }
    Fail(fmt::format("{} has an unknown value {}", a_oWhat, Shown(a_oValue)));
}

bool Boolean(const Json& a_oValue, const std::string& a_oWhat) {
    if (!a_oValue.is_boolean()) Fail(fmt::format("{} is not true or false", a_oWhat));
    return a_oValue.get<bool>();
}

// Every field is required and none has a default here; unknown keys are ignored. A new recorded
// option has to be added here, in CopyReplayOptions and in ReplayToText, and replays written
// without it then fail to read.
void ReadOptions(const Json& a_oJson, ReplayData& a_rData) {
    if (!a_oJson.is_object()) Fail("\"options\" is not an object");
    const std::string where = "options: ";
    // The stated return type keeps this a reference; without it the lambda would copy the JSON
    // value.
    auto field = [&](const char* a_pKey) -> const Json& { return Field(a_oJson, a_pKey, where); };
    auto what = [](const char* a_pKey) { return fmt::format("options.{}", a_pKey); };
    Options& o = a_rData.options;
    o.seed =
        std::uint32_t(Integer(field("seed"), 0, std::numeric_limits<std::uint32_t>::max(), what("seed")));
    o.platform = OneOf(field("platform"), {"desktop", "android-sim"}, what("platform"));
    o.country = String(field("country"), what("country"));
    o.deviceLanguage = String(field("deviceLanguage"), what("deviceLanguage"));
    o.ads = OneOf(field("ads"), {"fill", "empty", "noreward"}, what("ads"));
    o.storeVersion = String(field("storeVersion"), what("storeVersion"));
    // Digits only, so "1.2" is refused. An empty text passes.
    if (!std::all_of(o.storeVersion.begin(), o.storeVersion.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        Fail("options.storeVersion is not a build number");
    o.deviceSilent = Boolean(field("deviceSilent"), what("deviceSilent"));
    const Json& insets = field("safeArea");
    // null leaves the option unset, matching how ReplayToText writes a missing safe area.
    if (!insets.is_null()) {
        if (!insets.is_array() || insets.size() != 4) Fail("options.safeArea is not null or four insets");
        std::array<int, 4> values{};
        for (std::size_t i = 0; i < 4; ++i)
            values[i] = int(Integer(insets[i], 0, kMaxScreenSide, what("safeArea")));
        o.safeArea = values;
    }
    o.startScene = String(field("scene"), what("scene"));
    a_rData.keepWindowSize = Boolean(field("keepWindowSize"), what("keepWindowSize"));
    // Up to the end of year 9999, the last date the game's records hold.
    a_rData.startTime = Integer(field("startTime"), 0, 253402300799LL, what("startTime"));
    // One second short of a full day in either direction.
    a_rData.utcOffset = int(Integer(field("utcOffset"), -86399, 86399, what("utcOffset")));
    const Json& display = field("display");
    if (!display.is_array() || display.size() != 3) Fail("options.display is not [width, height, rate]");
    a_rData.display.width = int(Integer(display[0], 1, kMaxScreenSide, what("display")));
    a_rData.display.height = int(Integer(display[1], 1, kMaxScreenSide, what("display")));
    a_rData.display.refreshRate = int(Integer(display[2], 1, 1000, what("display")));
    a_rData.dpi = Number(field("dpi"), 100000, what("dpi"));
    // Number limits only the absolute value, so zero and negative values are caught here. The test
    // is on the float, so a value too small for one, such as 1e-60, fails as well.
    if (a_rData.dpi <= 0) Fail("options.dpi is not positive");
}

// Each entry maps a record file's name to an object with exactly one key, which tells how its
// content is stored. An empty "records" object is valid and adds nothing.
void ReadRecords(const Json& a_oJson, ReplayData& a_rData) {
    if (!a_oJson.is_object()) Fail("\"records\" is not an object");
    const auto& names = ReplayRecordNames();
    for (const auto& [name, file] : a_oJson.items()) {
        // Only names from ReplayRecordNames get through, so a replay cannot bring in a file of
        // another name.
        if (std::find(names.begin(), names.end(), name) == names.end())
            Fail(fmt::format("records: {} is not a record file of the game", Shown(name)));
        const std::string what = fmt::format("records.{}", name);
        if (!file.is_object() || file.size() != 1)
            Fail(fmt::format("{} is not one of text, base64, oversized", what));
        // Unset bytes mean an oversized file whose content is not held; an empty string means an
        // empty file.
        ReplayRecordFile record{name, std::nullopt};
        if (const auto it = file.find("text"); it != file.end()) {
            record.bytes = String(*it, what);
        } else if (const auto b64 = file.find("base64"); b64 != file.end()) {
            // A decoding error becomes a ReplayError that names the record. String's own failure
            // is not a CSaveFileError and passes through this catch.
            try {
                const std::vector<std::uint8_t> bytes = CBase64::Decode(String(*b64, what));
                record.bytes = std::string(bytes.begin(), bytes.end());
            } catch (const CSaveFileError&) {
                Fail(fmt::format("{} is not Base64", what));
            }
        } else if (const auto big = file.find("oversized");
                   big == file.end() || !big->is_boolean() || !*big) {
            // Reached for an unknown key and also for "oversized" with a value other than true.
            Fail(fmt::format("{} is not one of text, base64, oversized", what));
        }
        // Measured after decoding, so the limit counts the file's bytes and not the longer Base64
        // text.
        if (record.bytes && record.bytes->size() > KDefine::B_MAX_SIZE_SAVE_FILE)
            Fail(fmt::format("{} is larger than a record file", what));
        a_rData.records.push_back(std::move(record));
    }
}

// Reads [frame, kind, values...], such as [120, "down", 35.5, 200]. Frames may repeat but not go
// back, so several events can share a frame, and the run's last frame number is itself allowed.
ReplayEvent ReadEvent(const Json& a_oJson, std::size_t a_nIndex, std::int64_t a_nLastFrame,
                      std::int64_t a_nEnd) {
    const std::string what = fmt::format("event {}", a_nIndex);
    if (!a_oJson.is_array() || a_oJson.size() < 2) Fail(fmt::format("{} is not [frame, kind, ...]", what));
    ReplayEvent e;
    e.frame = Integer(a_oJson[0], 0, kMaxReplayFrames, what + " frame");
    if (e.frame < a_nLastFrame)
        Fail(fmt::format("{}: frame {} comes after frame {}", what, e.frame, a_nLastFrame));
    if (e.frame > a_nEnd)
        Fail(fmt::format("{}: frame {} is past the end of the run ({} frames)", what, e.frame, a_nEnd));
    const std::string kind = String(a_oJson[1], what + " kind");
    // Counts the values after the frame and the kind: args(2, 3) accepts arrays of 4 or 5
    // elements.
    auto args = [&](std::size_t a_nMin, std::size_t a_nMax) {
        if (a_oJson.size() < a_nMin + 2 || a_oJson.size() > a_nMax + 2)
            Fail(fmt::format("{}: \"{}\" takes {} values", what, kind, a_nMin));
    };
    // A matching name always returns or fails inside the loop; other names go on to kEventNames.
    for (const auto& [k, name] : kInputNames) {
        if (kind != name) continue;
        e.kind = EventKind::Input;
        e.input.kind = k;
        if (k == InputKind::KeyDown || k == InputKind::KeyUp) {
            args(1, 1);
            const auto key = KeyFromName(String(a_oJson[2], what + " key"));
            if (!key) Fail(fmt::format("{}: unknown key {}", what, Shown(a_oJson[2])));
            e.input.key = *key;
        } else {
            args(2, 3); // x, y and the pointer when it is not the first
            e.input.position = {Number(a_oJson[2], kMaxCoordinate, what + " x"),
                                Number(a_oJson[3], kMaxCoordinate, what + " y")};
            // EventJson leaves out pointer 0, so an absent id relies on the event's default being
            // 0.
            if (a_oJson.size() > 4) e.input.pointerId = int(Integer(a_oJson[4], 0, 255, what + " pointer"));
        }
        return e;
    }
    for (const auto& [k, name] : kEventNames) {
        if (kind != name) continue;
        e.kind = k;
        if (k != EventKind::Screen) {
            args(0, 0);
            return e;
        }
        args(6, 6);
        e.screen.width = int(Integer(a_oJson[2], 1, kMaxScreenSide, what + " width"));
        e.screen.height = int(Integer(a_oJson[3], 1, kMaxScreenSide, what + " height"));
        // EventJson writes these four as x, y, w and h; both places must keep the same order.
        e.screen.safeArea = {Number(a_oJson[4], kMaxScreenSide, what + " safe area"),
                             Number(a_oJson[5], kMaxScreenSide, what + " safe area"),
                             Number(a_oJson[6], kMaxScreenSide, what + " safe area"),
                             Number(a_oJson[7], kMaxScreenSide, what + " safe area")};
        return e;
    }
    Fail(fmt::format("{}: unknown kind {}", what, Shown(a_oJson[1])));
}

ReplayData ReadReplay(const Json& a_oJson) {
    // The format and the version are checked before anything else, so a foreign file gets that
    // message and not one about some missing field. The contains test has to come first, since
    // indexing a const object with a missing key is undefined.
    if (!a_oJson.is_object() || !a_oJson.contains("format") || a_oJson["format"] != kFormat)
        Fail(fmt::format("not a replay file (no \"format\": \"{}\")", kFormat));
    const Json& version = Field(a_oJson, "version", "");
    // The version must match exactly; no other version is converted.
    if (!version.is_number_integer() || version.get<std::int64_t>() != kReplayVersion)
        Fail(fmt::format("replay version {} is not supported (this build reads version {})", Shown(version),
                         kReplayVersion));
    ReplayData data;
    // Read before the events, because each event's frame is checked against it.
    data.frames = Integer(Field(a_oJson, "frames", ""), 0, kMaxReplayFrames, "\"frames\"");
    const Json& events = Field(a_oJson, "events", "");
    if (!events.is_array()) Fail("\"events\" is not a list");
    // Checked before the reserve below, so the count in the file cannot ask for more room than the
    // limit.
    if (events.size() > kMaxReplayEvents) Fail(fmt::format("more than {} events", kMaxReplayEvents));
    ReadOptions(Field(a_oJson, "options", ""), data);
    ReadRecords(Field(a_oJson, "records", ""), data);
    data.events.reserve(events.size());
    // Carries the previous event's frame into the next check. Starting at 0 accepts any valid
    // first frame.
    std::int64_t last = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        data.events.push_back(ReadEvent(events[i], i, last, data.frames));
        last = data.events.back().frame;
    }
    return data;
}

// --- writing

Json::array_t EventJson(const ReplayEvent& a_oEvent) {
    // Mirrors ReadEvent's layout. The braces make a list with the frame as its one element, where
    // parentheses would take the number as a length.
    Json::array_t out{a_oEvent.frame};
    if (a_oEvent.kind == EventKind::Input) {
        const eng::InputEvent& in = a_oEvent.input;
        for (const auto& [k, name] : kInputNames) {
            if (k == in.kind) out.emplace_back(name);
        }
        if (in.kind == InputKind::KeyDown || in.kind == InputKind::KeyUp) {
            // The key needs a name in KeyName's table for the event to read back.
            out.emplace_back(std::string(KeyName(in.key)));
        } else {
            // A float widens to a double without loss and is written with enough digits to read
            // back the same, so positions survive the round trip.
            out.emplace_back(in.position.x);
            out.emplace_back(in.position.y);
            if (in.pointerId != 0) out.emplace_back(in.pointerId);
        }
        return out;
    }
    for (const auto& [k, name] : kEventNames) {
        if (k == a_oEvent.kind) out.emplace_back(name);
    }
    if (a_oEvent.kind == EventKind::Screen) {
        const ReplayScreen& s = a_oEvent.screen;
        out.insert(out.end(), {s.width, s.height, s.safeArea.x, s.safeArea.y, s.safeArea.w, s.safeArea.h});
    }
    return out;
}

} // namespace

// Copies just the options a replay records; everything else in a_rTo keeps its value.
void CopyReplayOptions(const Options& a_oFrom, Options& a_rTo) {
    a_rTo.seed = a_oFrom.seed;
    a_rTo.platform = a_oFrom.platform;
    a_rTo.country = a_oFrom.country;
    a_rTo.deviceLanguage = a_oFrom.deviceLanguage;
    a_rTo.ads = a_oFrom.ads;
    a_rTo.storeVersion = a_oFrom.storeVersion;
    a_rTo.deviceSilent = a_oFrom.deviceSilent;
    a_rTo.safeArea = a_oFrom.safeArea;
    a_rTo.startScene = a_oFrom.startScene;
}

const std::vector<std::string>& ReplayRecordNames() {
    static const std::vector<std::string> names = {
        std::string(KDefine::B_FILE_NAME_APP_INFO), std::string(KDefine::B_FILE_NAME_USER_INFO),
        std::string(KAppDefine::G_FILE_NAME_GAME_INFO), std::string(KAppDefine::G_FILE_NAME_BOARD_INFO),
        std::string(KAppDefine::G_FILE_NAME_GAME_HISTORY)};
    return names;
}

std::string ReplayToText(const ReplayData& a_oData) {
    const Options& o = a_oData.options;
    // The ordered type keeps the fields in the order written here. An unset seed is written as 0,
    // since ReadOptions demands a number, and so reads back as a set seed of 0.
    nlohmann::ordered_json options = {
        {"seed", o.seed.value_or(0)},
        {"platform", o.platform},
        {"country", o.country},
        {"deviceLanguage", o.deviceLanguage},
        {"ads", o.ads},
        {"storeVersion", o.storeVersion},
        {"deviceSilent", o.deviceSilent},
        {"safeArea", o.safeArea ? Json(*o.safeArea) : Json()},
        {"scene", o.startScene},
        {"keepWindowSize", a_oData.keepWindowSize},
        {"startTime", a_oData.startTime},
        {"utcOffset", a_oData.utcOffset},
        {"display", {a_oData.display.width, a_oData.display.height, a_oData.display.refreshRate}},
        {"dpi", a_oData.dpi}};
    Json records = Json::object(); // by name, as they read back
    for (const ReplayRecordFile& r : a_oData.records) {
        // Picks the form ReadRecords expects. A record with a line break in it goes out as Base64,
        // because only printable ASCII is kept as text.
        if (!r.bytes)
            records[r.name] = {{"oversized", true}};
        else if (IsPrintableAscii(*r.bytes))
            records[r.name] = {{"text", *r.bytes}};
        else
            records[r.name] = {
                {"base64",
                 CBase64::Encode({reinterpret_cast<const std::uint8_t*>(r.bytes->data()), r.bytes->size()})}};
    }
    // One event a line: a replay stays readable and diffs well.
    std::string events = "[";
    // The comma goes in front of each event but the first, so none trails: two events give "[",
    // then [0,"pause"], then [3,"resume"] on lines of their own.
    for (std::size_t i = 0; i < a_oData.events.size(); ++i)
        events += fmt::format("{}\n  {}", i ? "," : "", Json(EventJson(a_oData.events[i])).dump());
    events += a_oData.events.empty() ? "]" : "\n]";
    nlohmann::ordered_json head = {{"format", kFormat},
                                   {"version", kReplayVersion},
                                   {"frames", a_oData.frames},
                                   {"options", options},
                                   {"records", records}};
    // Texts from the command line that are not UTF-8 show their bad bytes as U+FFFD.
    std::string text = head.dump(-1, ' ', false, Json::error_handler_t::replace);
    text.pop_back(); // the closing brace: the events come last
    // In the format string, {} takes the events and the doubled brace after it is one literal
    // brace, which replaces the one just removed.
    return fmt::format("{},\n\"events\": {}}}\n", text, events);
}

// Returns either data or an error text; the exceptions used for bad input are caught here.
ReplayReadResult ParseReplay(std::string_view a_oText) {
    ReplayReadResult r;
    if (a_oText.size() > kMaxReplayBytes) {
        r.error = fmt::format("larger than {} bytes", kMaxReplayBytes);
        return r;
    }
    std::size_t values = 0;
    // The parser calls this for keys, values and the start and end of each container, so the count
    // is of these calls. A screen event costs ten, eight values plus the two ends of its array,
    // which fits the ten per event in kMaxValues. Throwing from here stops the parse before the
    // rest of the document is built.
    const Json::parser_callback_t bound = [&](int a_nDepth, Json::parse_event_t, Json&) {
        if (a_nDepth > kMaxDepth) Fail(fmt::format("nested deeper than {}", kMaxDepth));
        if (++values > kMaxValues) Fail(fmt::format("more than {} values", kMaxValues));
        return true;
    };
    try {
        // The parsed document is a temporary that lives until ReadReplay has returned. That is
        // long enough for Field's references, and ReplayData keeps its own copies.
        r.data = ReadReplay(Json::parse(a_oText.begin(), a_oText.end(), bound));
    } catch (const ReplayError& e) {
        r.error = e.message;
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at ...": the part after the tag.
        std::string what = e.what();
        // Searching backwards from position 0 tests only whether the text starts with the tag.
        if (const std::size_t tag = what.find("] "); what.rfind("[json.", 0) == 0 && tag != std::string::npos)
            what.erase(0, tag + 2);
        // Its last token may be as long as the text.
        constexpr std::size_t kMaxReason = 200;
        if (what.size() > kMaxReason) what = what.substr(0, kMaxReason) + "...";
        r.error = fmt::format("not JSON: {}", what);
    }
    if (!r.error.empty()) r.data.reset();
    return r;
}

// The size limit goes into the read itself, and a read error is passed on unchanged. ParseReplay
// tests the size again for callers that bring their own text.
ReplayReadResult ReadReplayFile(const std::filesystem::path& a_oPath) {
    BoundedReadResult read = ReadFileUpTo(a_oPath, kMaxReplayBytes, "replay");
    if (!read.error.empty()) return {std::nullopt, read.error};
    return ParseReplay(read.text);
}

std::string_view KeyName(eng::KeyCode a_eKey) {
    using K = eng::KeyCode;
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(static_cast<std::size_t>(K::Count));
        const std::pair<K, const char*> named[] = {
            {K::Escape, "Escape"},       {K::Return, "Return"},  {K::Space, "Space"},
            {K::Backspace, "Backspace"}, {K::Tab, "Tab"},        {K::LeftArrow, "Left"},
            {K::RightArrow, "Right"},    {K::UpArrow, "Up"},     {K::DownArrow, "Down"},
            {K::Pause, "Pause"},         {K::LeftShift, "Shift"}};
        for (const auto& [k, name] : named)
            n[std::size_t(k)] = name;
        for (int i = 0; i < 26; ++i)
            n[std::size_t(K::A) + std::size_t(i)] = std::string(1, char('A' + i));
        for (int i = 0; i < 10; ++i)
            n[std::size_t(K::Alpha0) + std::size_t(i)] = std::string(1, char('0' + i));
        for (int i = 0; i < 12; ++i)
            n[std::size_t(K::F1) + std::size_t(i)] = fmt::format("F{}", i + 1);
        return n;
    }();
    return std::size_t(a_eKey) < names.size() ? std::string_view(names[std::size_t(a_eKey)])
                                              : std::string_view();
}

// Searches KeyName's table, so both directions share one set of names; case matters. An empty name
// is refused, as it would otherwise match the first unnamed key. Code 0 is never returned.
std::optional<eng::KeyCode> KeyFromName(std::string_view a_oName) {
    for (std::size_t k = 1; k < std::size_t(eng::KeyCode::Count); ++k) {
        if (!a_oName.empty() && KeyName(eng::KeyCode(k)) == a_oName) return eng::KeyCode(k);
    }
    return std::nullopt;
}

} // namespace kestrova
