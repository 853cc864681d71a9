// The save files against an independent MessagePack implementation: Debian's
// python3-msgpack, run by Debian's own interpreter (the python3 first on PATH may be
// another install without Debian's modules).
#include "data/DataTestUtil.h"
#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/Engine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

// Checks the save files in both directions against a peer script run as a child process. One test
// fills the four storages, saves a file from each and compares the peer's JSON dump with the
// expected values; the other has the peer write the files and loads them through the same
// storages. Both go through RunPeer, which turns a failed run into a test failure, and both work
// in the fixture's temporary folder.
constexpr const char* PYTHON = "/usr/bin/python3";
const std::string PEER_SCRIPT = std::string(KESTROVA_SOURCE_DIR) + "/tests/data/peer/peer_msgpack.py";

// Runs the peer with the arguments; fails the test unless it exits with 0.
std::string RunPeer(const std::string& a_oArgs) {
    // The arguments go in as they are, so callers quote each path themselves. With 2>&1 the peer's
    // error messages land in the returned text and show up in the failure output.
    const std::string oCommand = fmt::format("'{0}' '{1}' {2} 2>&1", PYTHON, PEER_SCRIPT, a_oArgs);
    std::FILE* pPipe = popen(oCommand.c_str(), "r");
    // ASSERT macros need a function returning void, so the failure is recorded here and an empty
    // string returned.
    if (pPipe == nullptr) {
        ADD_FAILURE() << "cannot run " << oCommand;
        return {};
    }
    std::string oOutput;
    char oBuffer[4096];
    // The buffer has no terminating null, so exactly nRead bytes are appended. fread gives 0 at
    // the end of the output, which ends the loop; draining the pipe first lets the child finish
    // before pclose waits for it.
    while (std::size_t nRead = std::fread(oBuffer, 1, sizeof(oBuffer), pPipe))
        oOutput.append(oBuffer, nRead);
    // pclose returns a wait status, not the bare exit code: an exit with 1 reads as 256 on Linux,
    // and a death by signal is not zero either. Only 0 means success.
    const int nStatus = pclose(pPipe);
    EXPECT_EQ(nStatus, 0) << oCommand << "\n" << oOutput << "(python3-msgpack is installed by scripts/setup)";
    return oOutput;
}

class PeerMsgpackTest : public ::testing::Test {
protected:
    std::string Path(std::string_view a_oName) const { return (m_oDir / a_oName).string(); }

    eng::Engine m_oEngine;
    TempDir m_oDir;
};

TEST_F(PeerMsgpackTest, PeerDecodesEveryRecordFileTheGameWrites) {
    CAppInfoStorage* pApp = CAppInfoStorage::Instance();
    pApp->AppInfo().SetLanguage("English");
    pApp->AppInfo().SetDeviceID("device-1");
    pApp->AppInfo().SetInstallTime({2024, 3, 9, 7, 5, 3});
    pApp->SaveAppInfo(Path("AppInfo.bytes"));

    CUserInfoStorage* pUser = CUserInfoStorage::Instance();
    // The expected dump also holds UserType 0 and three true flags that are not set here: the
    // storage's record starts out with them, while a bare CUserInfo has empty maps.
    pUser->UserInfo().SetNumCoins(1000);
    pUser->UserInfo().SetTotalPlayTime(3.0f);
    // Written under the key BestBlockNumber as the enum's value, 512.
    pUser->UserInfo().SetBestBlockType(EBlockType::BLOCK_TYPE_I);
    // Goes into the integer map as 1, not into the bool map.
    pUser->UserInfo().SetIsAgreeTracking(true);
    pUser->SaveUserInfo(Path("UserInfo.bytes"));

    CGameInfoStorage* pGame = CGameInfoStorage::Instance();
    pGame->GameInfo().SetScore(-5);
    pGame->GameInfo().PlayTimes = {1.0f, 2.5f, 0.0f};
    pGame->SaveGameInfo(Path("GameInfo.bytes"));

    CBoardInfoStorage* pBoard = CBoardInfoStorage::Instance();
    CBlockInfo oBlock;
    oBlock.SetBlockType(EBlockType::BLOCK_TYPE_B);
    oBlock.SetBlockKinds(EBlockKinds::NORMAL);
    oBlock.Pos = eng::Vec3(360, 58.5f, 0);
    pBoard->BoardInfo().BlockInfoList = {oBlock};
    pBoard->BoardInfo().SetStartBlockType(EBlockType::BLOCK_TYPE_A);
    pBoard->SaveBoardInfo(Path("BoardInfo.bytes"));

    const std::string oOutput =
        RunPeer(fmt::format("dump '{0}' '{1}' '{2}' '{3}'", Path("AppInfo.bytes"), Path("UserInfo.bytes"),
                            Path("GameInfo.bytes"), Path("BoardInfo.bytes")));
    // With exceptions turned off, text that is not JSON gives a discarded value. That is no array,
    // so the next check fails and prints what the peer really said.
    const nlohmann::ordered_json oValues = nlohmann::ordered_json::parse(oOutput, nullptr, false);
    ASSERT_TRUE(oValues.is_array()) << oOutput;
    ASSERT_EQ(oValues.size(), 4u);

    // Whole-number floats stay floats (3.0, 1.0, 0.0), as the float 32 form promises.
    const char* pExpected = R"([
      [["1.0.0", {}], {}, {}, {}, {"Language": "English", "DeviceID": "device-1", "InstallTime": "20240309 07:05:03"}],
      [["1.0.0", {}], {"IsDisableVibrate": true, "IsDisableNotification": true, "IsEnableTutorial": true},
       {"UserType": 0, "NumCoins": 1000, "BestBlockNumber": 512, "IsAgreeTracking": 1}, {"TotalPlayTime": 3.0}, {}],
      [["1.0.0", {}], {}, {"Score": -5}, {}, {}, [1.0, 2.5, 0.0]],
      [["1.0.0", {}], {}, {"StartBlockType": 2}, {"PosX": 0.0, "PosY": 0.0, "PosZ": 0.0}, {},
       [[["1.0.0", {}], {}, {"BlockType": 4, "BlockKinds": 0}, {"PosX": 360.0, "PosY": 58.5, "PosZ": 0.0}, {}]], []]
    ])";
    // Each record is an array: the version pair, then the maps of bools, integers, floats and
    // strings, then the record's own fields, such as the three play times or the block lists.
    // ordered_json compares objects in key order, so the order of the saved keys is checked too.
    const nlohmann::ordered_json oExpected = nlohmann::ordered_json::parse(pExpected);
    for (std::size_t i = 0; i < oExpected.size(); ++i)
        EXPECT_EQ(oValues[i], oExpected[i]) << oValues[i].dump();
    // The JSON library treats 3 and 3.0 as equal, so the comparison above would let an integer
    // through; the type has to be asked for separately.
    EXPECT_TRUE(oValues[1][3]["TotalPlayTime"].is_number_float());
    EXPECT_TRUE(oValues[2][5][0].is_number_float());
}

TEST_F(PeerMsgpackTest, GameReadsRecordsThePeerWritesInOtherWidths) {
    // The returned text is not needed. A failed run is already recorded by RunPeer, but does not
    // stop this test.
    RunPeer(fmt::format("write '{0}'", m_oDir.Path().string()));

    CAppInfoStorage* pApp = CAppInfoStorage::Instance();
    pApp->LoadAppInfo(Path("AppInfo.bytes"));
    EXPECT_EQ(pApp->AppInfo().Language(), "Korean");
    EXPECT_EQ(pApp->AppInfo().DeviceID(), "peer-device");
    EXPECT_EQ(pApp->AppInfo().InstallTime(), (STDateTime{2023, 7, 4, 9, 8, 7}));

    CUserInfoStorage* pUser = CUserInfoStorage::Instance();
    pUser->LoadUserInfo(Path("UserInfo.bytes"));
    const CUserInfo& oUser = pUser->UserInfo();
    EXPECT_TRUE(oUser.IsAgree());
    EXPECT_FALSE(oUser.IsDisableVibrate()); // the file's record replaced the reset one
    EXPECT_EQ(oUser.NumCoins(), 7);
    // 70000 is beyond 16 bits, so the peer has to use a wider integer form here than for the 7
    // coins.
    EXPECT_EQ(oUser.BestScore(), 70000);
    EXPECT_EQ(oUser.UserType(), EUserType::USER_B);
    EXPECT_TRUE(oUser.IsAgreeTracking());
    EXPECT_FLOAT_EQ(oUser.TotalPlayTime(), 12.25f);
    EXPECT_EQ(oUser.m_oStringList.GetValue("Note", ""), "x");

    CGameInfoStorage* pGame = CGameInfoStorage::Instance();
    pGame->LoadGameInfo(Path("GameInfo.bytes"));
    EXPECT_EQ(pGame->GameInfo().Score(), 300);
    EXPECT_EQ(pGame->GameInfo().RetryTimes(), 1);
    EXPECT_FLOAT_EQ(pGame->GameInfo().PlayTime(), 8.5f);
    EXPECT_EQ(pGame->GameInfo().PlayTimes, (std::array<float, 3>{1.5f, 2.0f, 0.0f}));

    CBoardInfoStorage* pBoard = CBoardInfoStorage::Instance();
    pBoard->LoadBoardInfo(Path("BoardInfo.bytes"));
    const CBoardInfo& oBoard = pBoard->BoardInfo();
    EXPECT_TRUE(oBoard.IsBuyBoostItemB());
    EXPECT_EQ(oBoard.StartBlockType(), EBlockType::BLOCK_TYPE_D);
    EXPECT_EQ(oBoard.Pos, eng::Vec3(0, -1.5f, 0));
    // Must be an ASSERT: the lines below index both blocks.
    ASSERT_EQ(oBoard.BlockInfoList.size(), 2u);
    EXPECT_EQ(oBoard.BlockInfoList[0].BlockType(), EBlockType::BLOCK_TYPE_B);
    EXPECT_EQ(oBoard.BlockInfoList[0].Pos, eng::Vec3(243, 58.5f, 0));
    EXPECT_EQ(oBoard.BlockInfoList[1].BlockKinds(), EBlockKinds::COIN);
    EXPECT_EQ(oBoard.BlockInfoList[1].Pos, eng::Vec3(126, 175.5f, 0));
    EXPECT_TRUE(oBoard.DropBlockInfoList.empty());
}

} // namespace
