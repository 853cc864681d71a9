// The game items and boost B during play through the real binary: a saved game with a
// known board is resumed (pause popup, continue, ready popup), then the item buttons, the
// aiming layer, the shop and the boost B buttons are used by script and the dump shows
// the board, the stock, the wallet and the HUD.
#include "AppRunner.h"

#include "data/codec/CMessagePackRegister.h"
#include "data/records/CBoardInfo.h"
#include "data/records/CUserInfo.h"
#include "data/storage/CInfoFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace kestrova::testing {
namespace {

using nlohmann::json;

const std::vector<std::string> PHONE = {"--frames", "2400", "--platform", "android-sim", "--country", "US"};
const std::vector<std::string> PHONE_FILL = {"--frames",  "2400", "--platform", "android-sim",
                                             "--country", "US",   "--ads",      "fill"};
const std::vector<std::string> PHONE_EMPTY = {"--frames",  "2400", "--platform", "android-sim",
                                              "--country", "US",   "--ads",      "empty"};

// From the start to a running resumed game: the title jumps into the saved game, whose
// pause popup continues into the ready popup, whose touch starts play.
const std::string TO_PLAY = "wait-scene 02.GameScene\nwait-popup PausePopup\nwait 0.6\n"
                            "tap PausePopup/ContinueBtn\nwait-popup ReadyPopup\nwait 0.3\n"
                            "tap ReadyPopup/TouchResponder\nwait-state PLAY\nwait 0.3\n";

struct STCell {
    int m_nCol;
    int m_nRow;
    int m_nValue;
    bool m_bIsCoin = false;
};

using Board = std::set<std::tuple<int, int, int>>;

// The stock, the wallet and a saved game whose board holds the cells.
void WriteSave(const AppRunner& a_rApp, int a_nCoins, int a_nItemsA, int a_nItemsB,
               const std::vector<STCell>& a_oCells) {
    CMessagePackRegister::RegisterMessagePack();
    const std::string dir = (a_rApp.dataDir() / "Kestrova").string();
    CUserInfo user;
    user.SetNumCoins(a_nCoins);
    user.SetNumGameItemsA(a_nItemsA);
    user.SetNumGameItemsB(a_nItemsB);
    CInfoFile::Write(dir + "/UserInfo.bytes", user);
    CBoardInfo board;
    for (const STCell& cell : a_oCells) {
        CBlockInfo block;
        block.SetBlockType(cell.m_bIsCoin ? EBlockType::BOARD : static_cast<EBlockType>(cell.m_nValue));
        block.SetBlockKinds(cell.m_bIsCoin ? EBlockKinds::COIN : EBlockKinds::NORMAL);
        block.Pos = {126.0f + 117.0f * cell.m_nCol, 58.5f + 117.0f * cell.m_nRow, 0};
        board.BlockInfoList.push_back(block);
    }
    board.SetStartBlockType(EBlockType::BLOCK_TYPE_Z);
    CInfoFile::Write(dir + "/BoardInfo.bytes", board);
}

Board BoardOf(const json& a_oState) {
    Board board;
    for (const json& block : a_oState["game"]["board"])
        board.emplace(block["col"].get<int>(), block["row"].get<int>(),
                      block["kind"] == "COIN" ? -1 : block["value"].get<int>());
    return board;
}

std::vector<std::string> EventsNamed(const json& a_oState, const std::string& a_oName) {
    std::vector<std::string> items;
    for (const json& e : a_oState["services"]["events"])
        if (e["name"] == a_oName)
            items.push_back(e["params"].value("option3", "") + "/" + e["params"].value("option4", ""));
    return items;
}

AppRun RunGame(const AppRunner& a_rApp, const std::vector<std::string>& a_oArgs,
               const std::string& a_oScript) {
    AppRun run = a_rApp.Run(a_oArgs, TO_PLAY + a_oScript + "quit\n");
    EXPECT_TRUE(run.state.is_object()) << run.stderrText;
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return run;
}

TEST(GameItemTest, ProbeResumedBoard) {
    AppRunner app;
    WriteSave(app, 1000, 2, 2, {{0, 0, 2}, {1, 0, 4}, {2, 0, 2}});
    AppRun run = RunGame(app, PHONE, "wait 0.5\n");
    std::cerr << run.state.dump(1) << "\n" << run.stderrText;
}

} // namespace
} // namespace kestrova::testing
