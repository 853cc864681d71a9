/*
 * Tests the replay format in both directions. Sample builds one rich recording, which is written,
 * read and written again to show that nothing changes. The same recording, turned into JSON and
 * damaged in one place at a time, then serves to check the reason given for each refusal. Key
 * names are tested separately, over the whole range of key codes.
 */
#include "app/replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace kestrova {
namespace {

using Json = nlohmann::json;
using Kind = ReplayEvent::Kind;

// Builds a pointer event; the screen part stays empty because only Kind::Screen events use it.
ReplayEvent Input(std::int64_t a_nFrame, eng::InputEvent::Kind a_eKind, eng::Vec2 a_oAt, int a_nPointer = 0) {
    ReplayEvent e{a_nFrame, Kind::Input, {}, {}};
    e.input.kind = a_eKind;
    e.input.position = a_oAt;
    e.input.pointerId = a_nPointer;
    return e;
}

// Builds a key event; position and pointer keep their defaults.
ReplayEvent Key(std::int64_t a_nFrame, eng::InputEvent::Kind a_eKind, eng::KeyCode a_eKey) {
    ReplayEvent e{a_nFrame, Kind::Input, {}, {}};
    e.input.kind = a_eKind;
    e.input.key = a_eKey;
    return e;
}

// Every field away from its default, every kind of event and of record file.
ReplayData Sample() {
    ReplayData d;
    Options& o = d.options;
    // Above 2147483647, so a reader that went through a signed 32-bit number would not return it.
    o.seed = 4000000000u;
    o.platform = "android-sim";
    // Holds a letter outside ASCII and an apostrophe, to test the text encoding.
    o.country = "Côte d'Ivoire";
    o.deviceLanguage = "Korean";
    o.ads = "noreward";
    o.storeVersion = "12";
    o.deviceSilent = true;
    o.safeArea = std::array<int, 4>{0, 88, 0, 68};
    o.startScene = "02.GameScene";
    d.keepWindowSize = false;
    d.startTime = 1798200000;
    // Negative, so the sign has to survive too.
    d.utcOffset = -34200;
    d.display = {2560, 1440, 144};
    d.dpi = 109.5f;
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end. The three records cover raw bytes, no bytes at all, and printable text.
    d.records = {{"BoardInfo.bytes", std::string("\x00\xff\n", 3)},
                 {"GameInfo.bytes", std::nullopt},
                 {"UserInfo.bytes", "kYWJj+/="}};
    using IK = eng::InputEvent::Kind;
    ReplayEvent screen{0, Kind::Screen, {}, {648, 1152, {0, 60.5f, 648, 1003.25f}}};
    // Frames never decrease, but several events may share one, as at 3, 9 and 20. The refusal test
    // below addresses these events by index (1 is the first pointer down, 4 the F12 key, 6 the
    // pause, 8 the quit), so new ones belong at the end. Values such as 360.33334 and 1e-7 show
    // whether floats are written with enough digits.
    d.events = {screen,
                Input(3, IK::PointerDown, {360.33334f, 1e-7f}),
                Input(3, IK::PointerMove, {-2.5f, 700}, 1),
                Input(4, IK::PointerUp, {360.33334f, 655}),
                Key(9, IK::KeyDown, eng::KeyCode::F12),
                Key(9, IK::KeyUp, eng::KeyCode::Alpha0),
                {20, Kind::Pause, {}, {}},
                {20, Kind::Resume, {}, {}},
                {21, Kind::Quit, {}, {}}};
    // One more than the frame of the last event, which happens at 21.
    d.frames = 22;
    return d;
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackTheSame) {
    const std::string text = ReplayToText(Sample());
    const ReplayReadResult r = ParseReplay(text);
    ASSERT_TRUE(r.data) << r.error;
    // Written again, nothing is lost or changed: every field above made the trip.
    EXPECT_EQ(ReplayToText(*r.data), text);
    // Compared exactly, without a tolerance: a replay must feed the game the very same float.
    // Looking at the values themselves also catches a change that would appear alike in both
    // texts.
    EXPECT_EQ(r.data->events[1].input.position.x, 360.33334f);
    EXPECT_EQ(r.data->events[2].input.pointerId, 1);
    ASSERT_EQ(r.data->records.size(), 3u);
    EXPECT_EQ(r.data->records[0].name, "BoardInfo.bytes");
    EXPECT_EQ(r.data->records[0].bytes, std::string("\x00\xff\n", 3));
    // A record without bytes must come back without bytes, not as an empty string.
    EXPECT_FALSE(r.data->records[1].bytes);
    EXPECT_EQ(r.data->options.safeArea, (std::array<int, 4>{0, 88, 0, 68}));
    // A record file of printable text is kept as it is.
    EXPECT_NE(text.find("\"UserInfo.bytes\":{\"text\":\"kYWJj+/=\"}"), std::string::npos);
}

TEST(ReplayFileTest, KeyNamesGoBothWays) {
    // Starts at 1, so the key code 0 is not required to have a name. A key added before Count
    // without a name fails here.
    for (std::size_t k = 1; k < std::size_t(eng::KeyCode::Count); ++k) {
        const std::string_view name = KeyName(eng::KeyCode(k));
        ASSERT_FALSE(name.empty()) << k;
        EXPECT_EQ(KeyFromName(name), eng::KeyCode(k)) << name;
    }
    // An empty or unknown name gives no value rather than some default key.
    EXPECT_FALSE(KeyFromName(""));
    EXPECT_FALSE(KeyFromName("Hyper"));
}

TEST(ReplayFileTest, BadFilesAreRefusedWithTheirReason) {
    const Json good = Json::parse(ReplayToText(Sample()));
    // Each change works on a fresh copy of the good recording, so the cases stay independent and
    // each has a single defect.
    auto edit = [&](const std::function<void(Json&)>& a_oChange) {
        Json j = good;
        a_oChange(j);
        return j.dump();
    };
    std::string manyEvents = R"({"format":"kestrova-replay","version":1,"frames":1,"events":[)";
    // Runs up to and including the limit, so the text has one event too many. It also lacks
    // "options", which means the limit has to be reported before the missing member.
    for (std::size_t i = 0; i <= kMaxReplayEvents; ++i)
        manyEvents += i ? ",[0,\"pause\"]" : "[0,\"pause\"]";
    manyEvents += "]}";
    const std::string text = ReplayToText(Sample());
    struct Case {
        std::string text;
        std::string message; // the start of the reason
    };
    // Each text is paired with the beginning of the reason expected for it, which leaves the tail
    // of the message free to change. The cases go from text that is not JSON, through the header,
    // options, records and events, to the limits on nesting, event count and size. Frame counts
    // include 18446744073709551615, the largest unsigned 64-bit number, which would become -1 if
    // it were simply cast to a signed one.
    const std::vector<Case> cases = {
        {text.substr(0, text.size() / 2), "not JSON: parse error"},
        {"", "not JSON: "},
        {"[1, 2]", "not a replay file (no \"format\": \"kestrova-replay\")"},
        {edit([](Json& j) { j["format"] = "kestrova-save"; }), "not a replay file"},
        {edit([](Json& j) { j["version"] = 2; }),
         "replay version 2 is not supported (this build reads version 1)"},
        {edit([](Json& j) { j.erase("version"); }), "missing \"version\""},
        {edit([](Json& j) { j.erase("frames"); }), "missing \"frames\""},
        {edit([](Json& j) { j["frames"] = -1; }), "\"frames\" is not between 0 and 5184000"},
        {edit([](Json& j) { j["frames"] = 18446744073709551615u; }), "\"frames\" is not between"},
        {edit([](Json& j) { j["frames"] = 2.5; }), "\"frames\" is not a whole number"},
        {edit([](Json& j) { j.erase("events"); }), "missing \"events\""},
        {edit([](Json& j) { j["options"].erase("seed"); }), "options: missing \"seed\""},
        {edit([](Json& j) { j["options"]["platform"] = "ios"; }),
         "options.platform has an unknown value \"ios\""},
        {edit([](Json& j) { j["options"]["platform"] = "desk\ntop" + std::string(100, 'p'); }),
         "options.platform has an unknown value \"desk\\ntopppp"},
        {edit([](Json& j) {
             // A list of plain numbers becomes a JSON array, here with two insets instead of four.
             j["options"]["safeArea"] = {1, 2};
         }),
         "options.safeArea is not null or four insets"},
        {edit([](Json& j) { j["options"]["storeVersion"] = "v2"; }),
         "options.storeVersion is not a build number"},
        {edit([](Json& j) {
             // Only the width is wrong: 0 lies below the minimum of 1.
             j["options"]["display"] = {0, 1080, 60};
         }),
         "options.display is not between 1 and"},
        {edit([](Json& j) {
             // The double braces make an object with the member "text", because the inner pair
             // starts with a string. The contents are fine; it is the name, which would lead out
             // of the data directory, that must be refused.
             j["records"]["../../.profile"] = {{"text", "x"}};
         }),
         "records: \"../../.profile\" is not a record file of the game"},
        {edit([](Json& j) {
             // "@" is not in the Base64 alphabet.
             j["records"]["UserInfo.bytes"] = {{"base64", "@@@@"}};
         }),
         "records.UserInfo.bytes is not Base64"},
        {edit([](Json& j) {
             // The member name is a known one, but the value false does not make it a valid form.
             j["records"]["UserInfo.bytes"] = {{"oversized", false}};
         }),
         "records.UserInfo.bytes is not one of text, base64, oversized"},
        {edit([](Json& j) {
             // One byte more than 1 MiB.
             j["records"]["UserInfo.bytes"] = {{"text", std::string(1024 * 1024 + 1, 'A')}};
         }),
         "records.UserInfo.bytes is larger than a record file"},
        {edit([](Json& j) { j["events"][2][0] = 2; }), "event 2: frame 2 comes after frame 3"},
        {edit([](Json& j) { j["events"][8][0] = 23; }),
         "event 8: frame 23 is past the end of the run (22 frames)"},
        {edit([](Json& j) {
             // Well formed apart from its kind; the frame stays 20 so that the order of events is
             // still right.
             j["events"][6] = {20, "jump"};
         }),
         "event 6: unknown kind \"jump\""},
        {edit([](Json& j) { j["events"][6] = 20; }), "event 6 is not [frame, kind, ...]"},
        {edit([](Json& j) {
             // A pause carries nothing after its kind, so one extra value is an error.
             j["events"][6] = {20, "pause", 1};
         }),
         "event 6: \"pause\" takes 0 values"},
        {edit([](Json& j) {
             // A pointer down needs x and y, and only one number is given.
             j["events"][1] = {3, "down", 1};
         }),
         "event 1: \"down\" takes 2 values"},
        {edit([](Json& j) { j["events"][1][2] = 1e300; }), "event 1 x is out of range"},
        {edit([](Json& j) { j["events"][4][2] = "Hyper"; }), "event 4: unknown key \"Hyper\""},
        {edit([](Json& j) { j["events"][0][2] = 0; }), "event 0 width is not between 1 and 100000"},
        {std::string(100, '[') + std::string(100, ']'), "nested deeper than 8"},
        {manyEvents, fmt::format("more than {} events", kMaxReplayEvents)},
        {std::string(kMaxReplayBytes + 1, ' '), fmt::format("larger than {} bytes", kMaxReplayBytes)},
    };
    for (const Case& c : cases) {
        const ReplayReadResult r = ParseReplay(c.text);
        EXPECT_FALSE(r.data) << c.message;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << r.error;
        // A reason must fit on one line even when it quotes the file, as with the platform name
        // above that contains a line break.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

} // namespace
} // namespace kestrova
