/*
 * Turns script text into commands with ParseScript and plays them with ScriptRunner, one Step call
 * per frame. The runner reaches the game through a ScriptHost, here a fake that writes each input
 * call down as text, so a test can compare what was done and in which order. Parsing gathers
 * errors beside the good commands instead of stopping at the first bad line. Timed commands are
 * checked by counting steps of 1/60 s, so the number of Step calls before an expectation matters
 * as much as the script itself.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace kestrova {
namespace {

// Records what the runner asks of the game, one entry per call.
class FakeHost : public ScriptHost {
public:
    // Entries stay in call order, so comparing the whole vector checks both the order and that
    // nothing extra was sent.
    std::vector<std::string> calls;
    std::string state = "READY";
    bool sceneLoaded = false;
    bool IsSceneLoaded(const std::string&) const override { return sceneLoaded; }
    std::string GameState() const override { return state; }
    bool IsPopupShown(const std::string&) const override { return false; }
    std::optional<eng::Vec2> FindObjectPoint(const std::string& a_oName, int a_nIndex) const override {
        // PlayBtn is the one object that exists here. Its x is 100 times the index, which makes
        // the index visible in the recorded press: PlayBtn#2 is pressed at 200 200.
        if (a_oName != "PlayBtn") return std::nullopt;
        return eng::Vec2{100.0f * a_nIndex, 200};
    }
    void PointerDown(eng::Vec2 p) override { calls.push_back(fmt::format("down {} {}", p.x, p.y)); }
    void PointerMove(eng::Vec2 p) override { calls.push_back(fmt::format("move {} {}", p.x, p.y)); }
    void PointerUp(eng::Vec2 p) override { calls.push_back(fmt::format("up {} {}", p.x, p.y)); }
    void BackKey() override { calls.push_back("back"); }
    void Pause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void Quit() override { calls.push_back("quit"); }
};

TEST(ScriptTest, ParsesEveryCommandAndReportsBadLines) {
    auto r =
        ParseScript("wait 0.5\nwait-scene 02.GameScene\n# comment\n\ntap PlayBtn#2\ntap 10 20\n"
                    "drag 1 2 3 4 0.1\nback\npause\nresume\nquit\nwait-state PLAY\nwait-popup PausePopup\n"
                    "jump\nwait soon\ntap X#0\n");
    // The text has 16 lines: a comment, a blank line, 11 good commands and 3 bad ones at the end.
    EXPECT_EQ(r.commands.size(), 11u);
    ASSERT_EQ(r.errors.size(), 3u);
    EXPECT_EQ(r.errors[0].rfind("line 14:", 0), 0u);
    EXPECT_EQ(r.commands[2].name, "PlayBtn");
    EXPECT_EQ(r.commands[2].index, 2);
}

TEST(ScriptTest, ByteOrderMarkIsSkippedAndOverlongLinesRefused) {
    // The second line is one character over the limit, and "back" after it must still be parsed: a
    // refused line costs only itself. Without skipping the three mark bytes the first command
    // would not be recognised as "wait".
    auto r = ParseScript("\xEF\xBB\xBFwait 0.5\n" + std::string(kMaxScriptLineLength + 1, 'x') + "\nback\n");
    ASSERT_EQ(r.commands.size(), 2u);
    EXPECT_EQ(r.commands[0].kind, ScriptCommand::Kind::Wait);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], "line 2: longer than 4096 characters");
}

TEST(ScriptTest, ScriptFilesAreReadWithinTheirBound) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    // A directory has no text to read, and /dev/zero never reaches an end of file, so reading it
    // to the end would not return. Both must give an error and no partial text.
    for (const std::filesystem::path& path : {dir, std::filesystem::path("/dev/zero")}) {
        ScriptReadResult r = ReadScriptFile(path);
        EXPECT_EQ(r.error.rfind("cannot read script " + path.string() + ": ", 0), 0u) << r.error;
        EXPECT_TRUE(r.text.empty());
    }
    EXPECT_NE(ReadScriptFile(dir / "no-such-script-file").error, "");
    EXPECT_EQ(ReadScriptFile(KESTROVA_SOURCE_DIR "/fuzz/corpus/fuzz_script_parser/all-commands.txt").error,
              "");
}

TEST(ScriptTest, NumbersMustBeFiniteAndObjectIndexesWhole) {
    // "nan" and "inf" are spellings that the usual number parsers accept, so the script parser has
    // to refuse them itself. An object index must also be written as a whole number: "1e1" is
    // refused although its value is 10.
    for (const char* line :
         {"wait nan", "wait inf", "tap 1 nan", "drag 0 0 1 1 inf", "tap PlayBtn#2.5", "tap PlayBtn#1e1"}) {
        EXPECT_EQ(ParseScript(line).errors.size(), 1u) << line;
    }
}

TEST(ScriptTest, LongWaitsLastExactlySixtyFramesASecond) {
    // 1/60 has no exact float form, so a plain float sum of the steps drifts as the wait grows. At
    // 300 seconds that is 18000 additions, and the wait must still end on the very frame.
    for (int seconds : {20, 60, 300}) {
        FakeHost host;
        ScriptRunner runner(ParseScript(fmt::format("wait {}\nback\n", seconds)).commands);
        // Stops one frame short: for 20 seconds this makes 1199 steps, and the 1200th, made below,
        // both ends the wait and runs "back".
        for (int frame = 1; frame < seconds * 60; ++frame)
            runner.Step(host, 1 / 60.f);
        EXPECT_TRUE(host.calls.empty()) << seconds;
        runner.Step(host, 1 / 60.f);
        EXPECT_EQ(host.calls, (std::vector<std::string>{"back"})) << seconds;
    }
}

TEST(ScriptTest, WaitsThenTapsAcrossTwoFrames) {
    FakeHost host;
    ScriptRunner runner(ParseScript("wait 0.05\ntap PlayBtn#2\nback\n").commands);
    runner.Step(host, 1 / 60.f);
    runner.Step(host, 1 / 60.f);
    EXPECT_TRUE(host.calls.empty());
    runner.Step(host, 1 / 60.f); // 3 frames = 0.05 s: the wait ends and the press follows at once
    EXPECT_EQ(host.calls, (std::vector<std::string>{"down 200 200"}));
    // The release needs a frame of its own after the press. The list is compared after both steps,
    // so it fixes the order of "up" and "back" but not which step sends "back".
    runner.Step(host, 1 / 60.f);
    runner.Step(host, 1 / 60.f);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"down 200 200", "up 200 200", "back"}));
    EXPECT_TRUE(runner.finished());
    EXPECT_TRUE(runner.Problems().empty());
}

TEST(ScriptTest, MissingObjectAndUnfinishedWaitAreProblems) {
    FakeHost host;
    ScriptRunner runner(ParseScript("tap Nothing\nwait-scene 02.GameScene\n").commands);
    // A tap on a missing object is noted and the script goes on, so five frames are enough to
    // reach the scene wait and get stuck there.
    for (int frame = 0; frame < 5; ++frame)
        runner.Step(host, 1 / 60.f);
    auto problems = runner.Problems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("no such object"), std::string::npos);
    EXPECT_NE(problems[1].find("not finished"), std::string::npos);
    // An unfinished wait is a problem only while it lasts: once the scene is loaded the next step
    // completes it and the script.
    host.sceneLoaded = true;
    runner.Step(host, 1 / 60.f);
    EXPECT_TRUE(runner.finished());
}

TEST(ScriptTest, DragMovesLinearlyThenReleases) {
    FakeHost host;
    ScriptRunner runner(ParseScript("drag 0 0 100 0 0.05\n").commands);
    // 0.05 s is 3 frames of movement. With the press before and the release after, six steps leave
    // room to finish.
    for (int frame = 0; frame < 6; ++frame)
        runner.Step(host, 1 / 60.f);
    // Guards the reads of calls[1] below: a press, three moves and a release make five entries.
    ASSERT_GE(host.calls.size(), 5u);
    EXPECT_EQ(host.calls.front(), "down 0 0");
    // A third of the way from 0 to 100 is 33.33..., so only the start of the text is compared.
    EXPECT_EQ(host.calls[1].substr(0, 7), "move 33");
    EXPECT_EQ(host.calls.back(), "up 100 0");
    EXPECT_TRUE(runner.finished());
}

} // namespace
} // namespace kestrova
