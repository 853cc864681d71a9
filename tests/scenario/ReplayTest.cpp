// Recorded runs played back by the real binary: a replay reproduces the recorded run's
// dump and saves byte for byte on any data folder, at any later time (without --data-dir in
// a folder of its own, never over the player's saves), and a bad replay file is refused with
// one line and the argument error's exit code.
#include "AppRunner.h"
#include "SavedGame.h"

#include "data/records/CAppInfo.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace kestrova::testing {
namespace {

namespace fs = std::filesystem;

// A resumed game: a drop that merges, two more drops, an application pause and resume, a
// drag of the aim, then the pause popup by the back key, left open.
const std::string kGame =
    "wait-popup PausePopup\nwait 0.6\ntap PausePopup/ContinueBtn\n"
    "wait-popup ReadyPopup\nwait 0.3\ntap ReadyPopup/TouchResponder\nwait-state PLAY\n"
    "key 2\nkey Space\nwait 1\nkey 4\nkey Space\nwait 1\npause\nwait 0.3\nresume\nwait 0.5\n"
    "drag 600 900 150 900 0.3\nwait 1\nback\nwait-popup PausePopup\nwait 0.5\nquit\n";

std::string Slurp(const fs::path& a_oPath) {
    std::ifstream in(a_oPath, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The record files a run left, by name (absent ones as empty texts).
std::vector<std::string> Records(const AppRunner& a_rApp) {
    CSaveQueue::Instance().Flush();
    std::vector<std::string> texts;
    for (const char* name : {"AppInfo.bytes", "UserInfo.bytes", "GameInfo.bytes", "BoardInfo.bytes"})
        texts.push_back(Slurp(SaveDir(a_rApp.dataDir()) / name));
    return texts;
}

// Records the script on a saved board where the first drop merges.
AppRun RecordGame(const AppRunner& a_rApp, const fs::path& a_oReplay, const std::string& a_oScript) {
    WriteUser(a_rApp.dataDir(), 40, 300);
    WriteSavedGame(a_rApp.dataDir(), {{0, 0, EBlockType(8)}, {2, 0, EBlockType(4)}}, EBlockType(8));
    return a_rApp.Run({"--scene", "02.GameScene", "--frames", "3600", "--record", a_oReplay.string()},
                      a_oScript);
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oReplay = m_oRecorded.dataDir() / "game.replay.json";
        m_oRun = RecordGame(m_oRecorded, m_oReplay, kGame);
        ASSERT_EQ(m_oRun.exitCode, 0) << m_oRun.stderrText;
    }

    AppRunner m_oRecorded;
    fs::path m_oReplay;
    AppRun m_oRun;
};

TEST_F(ReplayTest, ReplaysToTheSameDumpAndSavesOnAnyDataFolder) {
    // The recorded game did what the script asked.
    EXPECT_EQ(m_oRun.state["popups"], nlohmann::json::array({"PausePopup"}));
    EXPECT_EQ(m_oRun.state["game"]["score"], 1000 + 16); // the saved score and one merge of 8s
    EXPECT_EQ(m_oRun.state["game"]["board"].size(), 3u);

    AppRunner empty;
    AppRun onEmpty = empty.Run({"--replay", m_oReplay.string()});
    EXPECT_EQ(onEmpty.exitCode, 0) << onEmpty.stderrText;
    EXPECT_EQ(onEmpty.stateText, m_oRun.stateText);
    EXPECT_EQ(Records(empty), Records(m_oRecorded));

    // Another player's records give way to the recorded ones and are kept as backups.
    AppRunner other;
    WriteUser(other.dataDir(), 900, 5000);
    WriteSavedGame(other.dataDir(), FullBoard(), EBlockType(2));
    CSaveQueue::Instance().Flush();
    const std::string otherUser = Slurp(SaveDir(other.dataDir()) / "UserInfo.bytes");
    AppRun onOther = other.Run({"--replay", m_oReplay.string()});
    EXPECT_EQ(onOther.exitCode, 0) << onOther.stderrText;
    EXPECT_EQ(onOther.stateText, m_oRun.stateText);
    EXPECT_EQ(Records(other), Records(m_oRecorded));
    bool userKept = false;
    for (const auto& entry : fs::directory_iterator(SaveDir(other.dataDir()) / "Backup"))
        userKept = userKept || (entry.path().filename().string().rfind("UserInfo (", 0) == 0 &&
                                Slurp(entry.path()) == otherUser);
    EXPECT_TRUE(userKept);
}

// A replay opened without --data-dir laid its records over the player's own saves.
TEST_F(ReplayTest, WithoutADataFolderAReplayLeavesThePlayersSavesAlone) {
    AppRunner player;
    WriteUser(player.dataDir(), 900, 5000);
    WriteSavedGame(player.dataDir(), FullBoard(), EBlockType(2));
    const std::vector<std::string> before = Records(player);
    AppRun run = player.RunWithDefaultDataDir({"--replay", m_oReplay.string()});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stateText, m_oRun.stateText);
    EXPECT_EQ(Records(player), before);
    EXPECT_FALSE(fs::exists(SaveDir(player.dataDir()) / "Backup"));
    EXPECT_TRUE(fs::is_empty(player.dataDir() / "tmp")); // its own folder went with it
}

// Before a replay replaced them, the records went to a Backup folder linked elsewhere,
// deleting the files there, and a record far larger than the game reads was copied whole.
// Now a record no copy can be kept of stops the replay, and every file stays as it was.
TEST_F(ReplayTest, ARecordThatCannotBeKeptStopsTheReplayWithTheFolderAsItWas) {
    for (const bool linkedBackups : {true, false}) {
        SCOPED_TRACE(linkedBackups ? "linked backup folder" : "oversized record");
        AppRunner other;
        WriteUser(other.dataDir(), 900, 5000);
        const fs::path outside = other.dataDir() / "outside";
        fs::create_directories(outside);
        for (int i = 0; i < 60; ++i)
            std::ofstream(outside / fmt::format("UserInfo (2000_01_01 00_00_{:02}).bytes", i)) << "theirs";
        CSaveQueue::Instance().Flush();
        if (linkedBackups)
            fs::create_directory_symlink(outside, SaveDir(other.dataDir()) / "Backup");
        else
            fs::resize_file(SaveDir(other.dataDir()) / "UserInfo.bytes", 8 << 20);
        const std::vector<std::string> before = Records(other);

        AppRun run = other.Run({"--replay", m_oReplay.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.stderrText.find("left in place"), std::string::npos) << run.stderrText;
        EXPECT_EQ(Records(other), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 60);
        if (!linkedBackups) {
            EXPECT_FALSE(fs::exists(SaveDir(other.dataDir()) / "Backup"));
        }
    }
}

// The built-in player's input goes the same way as a script's: a recorded bot game replays
// without the bot, here on the simulated phone with its advertisements and a notch, which
// the replay takes from the file.
TEST(ReplayBotTest, ABotGameReplaysToTheSameDump) {
    AppRunner recorded;
    WriteAgreedUserIfMissing(recorded.dataDir());
    const fs::path replay = recorded.dataDir() / "bot.replay.json";
    const AppRun run = recorded.Run({"--bot", "1", "--platform", "android-sim", "--safe-area", "0,88,0,68",
                                     "--seed", "5", "--record", replay.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    AppRunner app;
    const AppRun again = app.Run({"--replay", replay.string()});
    EXPECT_EQ(again.exitCode, 0) << again.stderrText;
    EXPECT_EQ(again.stateText, run.stateText);
}

// The wall clock and time zone of a replay are the recorded ones, whatever the machine's:
// a recording made on another date and in another zone replays with that date in the
// game's logs and that local time in its records.
TEST_F(ReplayTest, WallClockComesFromTheRecording) {
    nlohmann::json replay = nlohmann::json::parse(Slurp(m_oReplay));
    replay["options"]["startTime"] = 1907841600; // 2030-06-16 12:00 UTC, 04:00 at UTC-8
    replay["options"]["utcOffset"] = 14 * 3600;
    std::ofstream(m_oReplay) << replay.dump();
    AppRunner app;
    AppRun run = app.Run({"--replay", m_oReplay.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::set<std::string> dates;
    for (const auto& e : run.state["services"]["events"]) {
        if (e["params"].contains("log_date")) dates.insert(e["params"]["log_date"].get<std::string>());
    }
    EXPECT_EQ(dates, std::set<std::string>{"20300616"});
    // A first start on this folder: installed at 02:00 the next day, 14 hours east.
    CSaveQueue::Instance().Flush();
    const std::optional<CAppInfo> appInfo =
        CInfoFile::Read<CAppInfo>((SaveDir(app.dataDir()) / "AppInfo.bytes").string());
    ASSERT_TRUE(appInfo);
    EXPECT_EQ(appInfo->InstallTimeString(), "20300617 02:00:00");
}

// The reasons themselves are the reader's (tests/app); here, how the program refuses.
TEST(ReplayRefusalTest, ABadFileEndsTheRunWithOneLineAndExitCodeTwo) {
    for (const std::string& text : {std::string("{\"format\": \"kestrova-replay\", "), std::string("[]")}) {
        AppRunner app;
        const fs::path path = app.dataDir() / "bad.json";
        std::ofstream(path) << text;
        AppRun run = app.Run({"--replay", path.string()});
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_EQ(run.stderrText.rfind("kestrova: replay " + path.string() + ": ", 0), 0u) << run.stderrText;
        EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
        EXPECT_TRUE(run.state.is_null()) << text;
        EXPECT_FALSE(fs::exists(SaveDir(app.dataDir()))) << text;
    }
}

// A recording that could not be written at the end is refused before the run is played.
TEST(ReplayRefusalTest, ARecordingWithoutAPlaceToGoIsRefusedAtStart) {
    AppRunner app;
    for (const fs::path& path : {app.dataDir() / "missing" / "r.json", app.dataDir()}) {
        AppRun run = app.Run({"--record", path.string(), "--frames", "600"});
        EXPECT_EQ(run.exitCode, 2) << path;
        EXPECT_EQ(run.stderrText.rfind("kestrova: --record: ", 0), 0u) << run.stderrText;
        EXPECT_TRUE(run.state.is_null()) << path;
    }
}

// A replay in a window (under a virtual display where there is no screen), which opens at
// the recorded screen's size; with a screenshot asked for, the run does not wait for the
// display. A short game: the window draws every frame.
TEST(ReplayWindowTest, ReplaysInAWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    AppRunner recorded;
    const fs::path replay = recorded.dataDir() / "game.replay.json";
    const AppRun run = RecordGame(recorded, replay, kGame.substr(0, kGame.find("key 4")) + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    AppRunner app;
    const fs::path dump = app.dataDir() / "window.json", shot = app.dataDir() / "window.png";
    // The display's libraries leave allocations behind at exit: under the sanitizers the
    // window run checks memory errors, not leaks.
    const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 '") + KESTROVA_BINARY +
                            "' --data-dir '" + app.dataDir().string() + "' --replay '" + replay.string() +
                            "' --dump-state '" + dump.string() + "' --screenshot '" + shot.string() +
                            "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(Slurp(dump), run.stateText);
    EXPECT_TRUE(fs::exists(shot));
}

} // namespace
} // namespace kestrova::testing
