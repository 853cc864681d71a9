// Two copies of the game on one data folder: the second one says so and leaves every file
// alone; a copy killed while running leaves the folder usable by the next one; a copy whose
// folder is moved away writes neither there nor into a new folder made at its path. Links in
// the folder are never followed.
#include "AppProcess.h"
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kestrova::testing {
namespace {

namespace fs = std::filesystem;

// Every file under the folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& a_oDir) {
    std::map<std::string, std::string> oFiles;
    for (const auto& oEntry : fs::recursive_directory_iterator(a_oDir)) {
        std::ifstream oIn(oEntry.path(), std::ios::binary);
        oFiles[oEntry.path().lexically_relative(a_oDir).string()] =
            oEntry.is_regular_file() ? std::string(std::istreambuf_iterator<char>(oIn), {}) : "<dir>";
    }
    return oFiles;
}

// True once some process holds the lock on the folder.
bool IsLocked(const fs::path& a_oDir) {
    const int nFd = ::open(a_oDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nFd < 0) return false;
    const bool bIsLocked = ::flock(nFd, LOCK_EX | LOCK_NB) != 0;
    ::close(nFd);
    return bIsLocked;
}

TEST(DataFolderTest, SecondCopyIsRefusedAndKilledCopyLeavesTheFolderUsable) {
    AppRunner app;
    const fs::path oDir = app.dataDir() / "Kestrova";
    fs::create_directories(oDir);
    std::ofstream(oDir / "UserInfo.bytes") << "kept as it is";

    // The first copy runs until it is killed; it plays the demo, which reads no records, so
    // the folder changes only by what the second copy might do.
    const std::string oDataDir = app.dataDir().string();
    std::vector<std::string> oArgs = {KESTROVA_BINARY, "--headless", "--data-dir", oDataDir,
                                      "--frames",      "100000000",  "--scene",    "Demo"};
    std::vector<char*> oArgv;
    for (std::string& oArg : oArgs)
        oArgv.push_back(oArg.data());
    oArgv.push_back(nullptr);
    pid_t nPid = 0;
    ASSERT_EQ(::posix_spawn(&nPid, KESTROVA_BINARY, nullptr, nullptr, oArgv.data(), environ), 0);
    for (int i = 0; i < 1000 && !IsLocked(oDir); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(IsLocked(oDir));

    // A write of the first copy is in progress when the second one starts. The first copy
    // clears stale temporary files right after taking the lock: the file is written again
    // until it outlives that sweep (a slow build may sweep a little after the lock).
    const fs::path oPartial = oDir / "GameInfo.bytes.0123456789abcdef.tmp";
    for (int i = 0; i < 20; ++i) {
        std::ofstream(oPartial) << "half";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (fs::exists(oPartial)) break;
    }
    ASSERT_TRUE(fs::exists(oPartial));
    const std::map<std::string, std::string> oBefore = Contents(app.dataDir());
    AppRun oSecond = app.Run({"--frames", "10"});
    EXPECT_EQ(oSecond.exitCode, 1);
    EXPECT_NE(oSecond.stderrText.find("already running"), std::string::npos) << oSecond.stderrText;
    fs::remove(app.dataDir() / "stderr.txt");
    EXPECT_EQ(Contents(app.dataDir()), oBefore);

    ::kill(nPid, SIGKILL);
    int nStatus = 0;
    ::waitpid(nPid, &nStatus, 0);

    AppRun oNext = app.Run({"--frames", "10"});
    EXPECT_EQ(oNext.exitCode, 0) << oNext.stderrText;
    EXPECT_FALSE(fs::exists(oDir / "GameInfo.bytes.0123456789abcdef.tmp"));
    EXPECT_TRUE(fs::exists(oDir / "UserInfo.bytes"));
}

// Records and the log linked to files elsewhere were read as the game's own: a recording
// carried the outside record, and the log took the outside text in. Now the game plays with
// fresh records in memory, writes none through a link and leaves the files outside alone.
TEST(DataFolderTest, LinkedRecordsAndLogAreNeverReadNorWrittenThrough) {
    AppRunner app;
    AppRunner elsewhere;
    WriteUser(elsewhere.dataDir(), 5000);
    WriteSavedGame(elsewhere.dataDir(), {{0, 0, EBlockType(8)}}, EBlockType(8));
    CSaveQueue::Instance().Flush();
    std::ofstream(SaveDir(elsewhere.dataDir()) / "Log.txt") << "an outside text\n";
    const std::map<std::string, std::string> oOutside = Contents(elsewhere.dataDir());
    fs::create_directories(SaveDir(app.dataDir()));
    for (const char* pName : {"UserInfo.bytes", "GameInfo.bytes", "Log.txt"})
        fs::create_symlink(SaveDir(elsewhere.dataDir()) / pName, SaveDir(app.dataDir()) / pName);

    const fs::path oReplay = app.dataDir() / "run.replay.json";
    AppRun oRun = app.Run({"--frames", "300", "--record", oReplay.string()});
    ASSERT_EQ(oRun.exitCode, 0) << oRun.stderrText;
    EXPECT_EQ(oRun.state["user"]["NumCoins"], 0);
    EXPECT_NE(oRun.stderrText.find("is left in place and not written this run"), std::string::npos)
        << oRun.stderrText;
    EXPECT_EQ(Contents(elsewhere.dataDir()), oOutside);
    EXPECT_TRUE(fs::is_symlink(SaveDir(app.dataDir()) / "UserInfo.bytes"));
    EXPECT_TRUE(fs::is_symlink(SaveDir(app.dataDir()) / "GameInfo.bytes"));
    std::ifstream oIn(oReplay, std::ios::binary);
    const std::string oReplayText(std::istreambuf_iterator<char>(oIn), {});
    EXPECT_EQ(oReplayText.find(oOutside.at("Kestrova/GameInfo.bytes")), std::string::npos);
    EXPECT_EQ(oReplayText.find(oOutside.at("Kestrova/UserInfo.bytes")), std::string::npos);
    std::ifstream oLog(SaveDir(app.dataDir()) / "Log.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oLog), {}).find("an outside text"),
              std::string::npos);
}

// The game's own saves (a game's start, its coins, each rest) wrote past a record left in
// place, replacing the link that the start-up had refused to follow. Now a whole game leaves
// it alone.
TEST(DataFolderTest, ARecordLeftInPlaceIsNotWrittenByAGame) {
    AppRunner app;
    AppRunner elsewhere;
    WriteUser(elsewhere.dataDir(), 5000);
    CSaveQueue::Instance().Flush();
    const std::map<std::string, std::string> oOutside = Contents(elsewhere.dataDir());
    fs::create_directories(SaveDir(app.dataDir()));
    fs::create_symlink(SaveDir(elsewhere.dataDir()) / "UserInfo.bytes",
                       SaveDir(app.dataDir()) / "UserInfo.bytes");

    AppRun oRun = app.Run({"--bot", "1", "--seed", "3"});
    ASSERT_EQ(oRun.exitCode, 0) << oRun.stderrText;
    EXPECT_NE(oRun.stderrText.find("is left in place and not written this run"), std::string::npos)
        << oRun.stderrText;
    EXPECT_TRUE(fs::is_symlink(SaveDir(app.dataDir()) / "UserInfo.bytes"));
    EXPECT_EQ(Contents(elsewhere.dataDir()), oOutside);
}

TEST(DataFolderTest, AMovedFolderIsNotWrittenAfterNorMadeAgain) {
    AppRunner app;
    const fs::path oDir = app.dataDir() / "Kestrova";
    const fs::path oMoved = app.dataDir() / "Moved";
    AppProcess oGame({"--headless", "--data-dir", app.dataDir().string(), "--dump-state",
                      (app.dataDir() / "state.json").string(), "--bot", "2", "--seed", "3"},
                     app.dataDir());
    for (int i = 0; i < 2000 && !fs::exists(oDir / "BoardInfo.bytes"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    fs::rename(oDir, oMoved);
    fs::create_directory(oDir);                                  // as a second copy started on the path would
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // writes under way when it moved
    const std::map<std::string, std::string> oMovedBefore = Contents(oMoved);

    ASSERT_EQ(oGame.Wait(60), 0) << oGame.Stderr();
    EXPECT_TRUE(fs::is_empty(oDir));
    EXPECT_EQ(Contents(oMoved), oMovedBefore);
    const nlohmann::json oState = nlohmann::json::parse(std::ifstream(app.dataDir() / "state.json"));
    // (A write under way at the move may fail on its own, as "No such file or directory".)
    const nlohmann::json& oKinds = oState["saves"]["failures"];
    EXPECT_TRUE(std::find(oKinds.begin(), oKinds.end(), "the data folder was moved away or replaced") !=
                oKinds.end())
        << oKinds;
    EXPECT_EQ(oState["saves"]["alerts"], 1);
    const std::string oStderr = oGame.Stderr();
    EXPECT_EQ(oStderr.find("moved away or replaced"), oStderr.rfind("moved away or replaced")) << oStderr;
    EXPECT_NE(oStderr.find("moved away or replaced"), std::string::npos) << oStderr;
}

} // namespace
} // namespace kestrova::testing
