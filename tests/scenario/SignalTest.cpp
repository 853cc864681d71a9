// SIGTERM, SIGINT and SIGHUP end a run as the window's close button does: the game pauses
// (and saves), the saves reach the disk and the run exits 0 with its dump written. A second
// signal ends it at once.
#include "AppProcess.h"
#include "AppRunner.h"
#include "SavedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <exception>
#include <fstream>
#include <thread>

#include <signal.h>

namespace kestrova::testing {
namespace {

namespace fs = std::filesystem;

class SignalTest : public ::testing::TestWithParam<int> {};

// The game plays on by itself once the script has started it (the shot sinks without input),
// so the signal comes at some moment of a game: what must hold holds at any moment.
TEST_P(SignalTest, EndsTheRunAsTheWindowsCloseDoes) {
    AppRunner oApp;
    WriteAgreedUserIfMissing(oApp.dataDir());
    CSaveQueue::Instance().Flush(); // the game must find the record
    const fs::path oScript = oApp.dataDir() / "script.txt";
    std::ofstream(oScript)
        << "wait-popup BoostItemPopup\nwait 0.6\ntap BoostItemPopup/StartBtn\nwait-state PLAY\n";
    AppProcess oGame({"--headless", "--data-dir", oApp.dataDir().string(), "--dump-state",
                      (oApp.dataDir() / "state.json").string(), "--scene", "02.GameScene", "--script",
                      oScript.string()},
                     oApp.dataDir());
    const fs::path oGameRecord = SaveDir(oApp.dataDir()) / "GameInfo.bytes";
    for (int i = 0; i < 2000 && !fs::exists(oGameRecord); ++i) // the game scene has started
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    oGame.Signal(GetParam());

    ASSERT_EQ(oGame.Wait(20), 0) << oGame.Stderr();
    const nlohmann::json oState = nlohmann::json::parse(std::ifstream(oApp.dataDir() / "state.json"));
    const std::string oGameState = oState["game"]["state"];
    if (oGameState == "PLAY" || oGameState == "SHOOT" || oGameState == "MERGE") {
        EXPECT_EQ(oState["popups"], nlohmann::json::array({"PausePopup"})); // the pause came first
    }
    // The saves of the end are on the disk, whole.
    const std::optional<CUserInfo> oUser =
        CInfoFile::Read<CUserInfo>((SaveDir(oApp.dataDir()) / "UserInfo.bytes").string());
    ASSERT_TRUE(oUser.has_value());
    EXPECT_EQ(oUser->NumCoins(), oState["user"]["NumCoins"]);
    EXPECT_EQ(oUser->BestScore(), oState["user"]["BestScore"]);
    for (const auto& oEntry : fs::directory_iterator(SaveDir(oApp.dataDir())))
        EXPECT_NE(oEntry.path().extension(), ".tmp") << oEntry.path();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& a_oInfo) { return std::string(::sigabbrev_np(a_oInfo.param)); });

// Two signals that arrive together (sent while the run is stopped): the second one ends
// the run by its default action, before the quit path.
TEST(SignalSecondTest, ASecondSignalEndsTheRunAtOnce) {
    AppRunner oApp;
    AppProcess oGame({"--headless", "--data-dir", oApp.dataDir().string(), "--scene", "Demo"},
                     oApp.dataDir());
    for (int i = 0; i < 2000 && !fs::exists(oApp.dataDir() / "Kestrova"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    oGame.Signal(SIGSTOP);
    oGame.Signal(SIGTERM);
    oGame.Signal(SIGINT);
    oGame.Signal(SIGCONT);
    const std::optional<int> oStatus = oGame.Wait(20);
    EXPECT_TRUE(oStatus == 128 + SIGTERM || oStatus == 128 + SIGINT) << oStatus.value_or(-1);
}

} // namespace
} // namespace kestrova::testing
