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
#include <optional>
#include <set>
#include <tuple>

namespace kestrova::testing {
namespace {

using nlohmann::json;

// Drives the game as a separate process and judges it by the JSON state it leaves behind. A test
// first puts a user record and a board into the runner's data directory with WriteSave, then
// RunGame plays a script on them, and BoardOf, EventsNamed and Items cut the dump into values that
// are easy to compare. The data directory is the only state the runs of one test share, and the
// game writes to it too, so a fresh save has to precede each run. Where a test runs twice, one run
// stops midway to look at a passing state and the other goes on to the result.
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

// One block of the board to be saved. Columns and rows count from 0, and row 0 is the bottom,
// where falling blocks come to rest.
struct STCell {
    int m_nCol;
    int m_nRow;
    int m_nValue;
    // When set, the block is saved as a coin and m_nValue is ignored; BoardOf then reports the
    // cell with the value -1.
    bool m_bIsCoin = false;
};

using Board = std::set<std::tuple<int, int, int>>;

// The stock, the wallet and a saved game whose board holds the cells.
void WriteSave(const AppRunner& a_rApp, int a_nCoins, int a_nItemsA, int a_nItemsB,
               const std::vector<STCell>& a_oCells, EBlockType a_eShot = EBlockType::BLOCK_TYPE_Z) {
    // The records are encoded here in the test process, so the registration has to come before the
    // first Write.
    CMessagePackRegister::RegisterMessagePack();
    const std::string dir = (a_rApp.dataDir() / "Kestrova").string();
    // Starts from a default record, so whatever an earlier run left in the user file is replaced
    // as a whole and not merged with the new amounts.
    CUserInfo user;
    user.SetNumCoins(a_nCoins);
    user.SetNumGameItemsA(a_nItemsA);
    user.SetNumGameItemsB(a_nItemsB);
    CInfoFile::Write(dir + "/UserInfo.bytes", user);
    CBoardInfo board;
    for (const STCell& cell : a_oCells) {
        CBlockInfo block;
        // The cast works because an ordinary block's enum value is the number on its face: 2 gives
        // BLOCK_TYPE_A. A coin has no such number and takes BOARD instead.
        block.SetBlockType(cell.m_bIsCoin ? EBlockType::BOARD : static_cast<EBlockType>(cell.m_nValue));
        block.SetBlockKinds(cell.m_bIsCoin ? EBlockKinds::COIN : EBlockKinds::NORMAL);
        // The save holds the block's position and not its cell. Cells are 117 apart and row 0 is
        // centred at half of that, 58.5; column 2, row 1 gives x = 126 + 234 = 360 and y = 58.5 +
        // 117 = 175.5.
        block.Pos = {126.0f + 117.0f * cell.m_nCol, 58.5f + 117.0f * cell.m_nRow, 0};
        board.BlockInfoList.push_back(block);
    }
    // The block that is ready to be shot. It matters only to a test that fires, which passes its
    // own type.
    board.SetStartBlockType(a_eShot);
    CInfoFile::Write(dir + "/BoardInfo.bytes", board);
}

// Turns the dumped board into a set of column, row and value, so a comparison does not depend on
// the order in which the game lists its blocks. Coins become -1, a value no ordinary block has.
Board BoardOf(const json& a_oState) {
    Board board;
    for (const json& block : a_oState["game"]["board"])
        board.emplace(block["col"].get<int>(), block["row"].get<int>(),
                      block["kind"] == "COIN" ? -1 : block["value"].get<int>());
    return board;
}

// Collects the events of one name in the order they were logged, each as "option3/option4". A
// missing option counts as empty, so an item used without a price reads "ItemA/" and a pack bought
// for 250 coins reads "ItemA/250".
std::vector<std::string> EventsNamed(const json& a_oState, const std::string& a_oName) {
    std::vector<std::string> items;
    for (const json& e : a_oState["services"]["events"])
        if (e["name"] == a_oName)
            items.push_back(e["params"].value("option3", "") + "/" + e["params"].value("option4", ""));
    return items;
}

// Plays a script that begins in running play and ends with quit. The script must end with a line
// break, or quit would run into its last command.
AppRun RunGame(const AppRunner& a_rApp, const std::vector<std::string>& a_oArgs,
               const std::string& a_oScript) {
    AppRun run = a_rApp.Run(a_oArgs, TO_PLAY + a_oScript + "quit\n");
    // EXPECT and not ASSERT, because ASSERT can only leave a function that returns void. The
    // caller therefore goes on even when the run failed, with stderr in the failure message.
    EXPECT_TRUE(run.state.is_object()) << run.stderrText;
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return run;
}

// Returns a reference into the run's own state, so the run must be kept in a variable for as long
// as the result is used.
const json& Items(const AppRun& a_rRun) {
    return a_rRun.state["items"];
}

const int GRAB = 10000; // coins enough for every purchase

// The smallest value is 2, at the bottom of columns 0, 2 and 3, hence three marked blocks. Once
// they are gone the 8 drops to row 0, the 16 and 32 each drop one row, and column 3 is empty. No
// equal blocks end up side by side, so no merge blurs the result.
TEST(GameItemTest, ItemARemovesEveryBlockOfTheSmallestValueAndTheBlocksAboveFall) {
    AppRunner app;
    WriteSave(app, GRAB, 2, 0,
              {{0, 0, 2}, {0, 1, 8}, {1, 0, 4}, {2, 0, 2}, {2, 1, 16}, {2, 2, 32}, {3, 0, 2}});
    AppRun aiming = RunGame(app, PHONE, "tap ItemABtn\nwait-popup GameItemUsePopup\nwait 0.2\n");
    EXPECT_EQ(Items(aiming)["marked"], 3);
    EXPECT_EQ(Items(aiming)["hud"]["itemABtn"]["image"], "GS_ItemBtn_Select");

    WriteSave(app, GRAB, 2, 0,
              {{0, 0, 2}, {0, 1, 8}, {1, 0, 4}, {2, 0, 2}, {2, 1, 16}, {2, 2, 32}, {3, 0, 2}});
    // Cell 4 3 is empty: item A needs only a touch on the board and picks its blocks by value, not
    // by the place touched.
    AppRun run =
        RunGame(app, PHONE, "tap ItemABtn\nwait-popup GameItemUsePopup\nwait 0.2\ntap-cell 4 3\nwait 1.5\n");
    EXPECT_EQ(BoardOf(run.state), (Board{{0, 0, 8}, {1, 0, 4}, {2, 0, 16}, {2, 1, 32}}));
    EXPECT_EQ(run.state["user"]["NumGameItemsA"], 1);
    EXPECT_EQ(run.state["popups"], json::array());
    EXPECT_EQ(run.state["game"]["state"], "PLAY");
    EXPECT_EQ(Items(run)["hud"]["itemABtn"], (json{{"image", "GS_ItemBtn"}, {"text", "1"}}));
    EXPECT_EQ(EventsNamed(run.state, "c_item_use"), std::vector<std::string>{"ItemA/"});
}

TEST(GameItemTest, ItemBRemovesTheTouchedBlockAndIgnoresTheCoinBlockAndEmptyCells) {
    const std::vector<STCell> cells = {{0, 0, 2}, {0, 1, 4}, {1, 0, 8}, {4, 0, 0, true}};
    // Both touches, first the coin and then an empty cell, must leave the aiming open, so the
    // second run can go on from here with a valid target.
    const std::string aim = "tap ItemBBtn\nwait-popup GameItemUsePopup\nwait 0.2\n"
                            "tap-cell 4 0\nwait 0.5\ntap-cell 3 0\nwait 0.5\n";
    AppRunner app;
    WriteSave(app, GRAB, 0, 1, cells);
    AppRun ignored = RunGame(app, PHONE, aim);
    EXPECT_EQ(ignored.state["popups"], json::array({"GameItemUsePopup"}));
    EXPECT_EQ(BoardOf(ignored.state), (Board{{0, 0, 2}, {0, 1, 4}, {1, 0, 8}, {4, 0, -1}}));
    EXPECT_EQ(ignored.state["user"]["NumGameItemsB"], 1);

    WriteSave(app, GRAB, 0, 1, cells);
    AppRun run = RunGame(app, PHONE, aim + "tap-cell 0 0\nwait 1.5\n");
    // The touched 2 is gone and the 4 above it has dropped from row 1 to row 0.
    EXPECT_EQ(BoardOf(run.state), (Board{{0, 0, 4}, {1, 0, 8}, {4, 0, -1}}));
    EXPECT_EQ(run.state["user"]["NumGameItemsB"], 0);
    EXPECT_EQ(run.state["popups"], json::array());
    // With the last item used, the button offers a purchase in place of a count of 0.
    EXPECT_EQ(Items(run)["hud"]["itemBBtn"], (json{{"image", "GS_ItemBtn"}, {"text", "Buy"}}));
    EXPECT_EQ(EventsNamed(run.state, "c_item_use"), std::vector<std::string>{"ItemB/"});
}

// A removal that leaves nothing to fall brings the board to rest as it is: the saved game
// follows at once, so a run killed now neither gets the block back nor the item.
TEST(GameItemTest, ARemovalWithNothingAboveIsSavedAtOnce) {
    AppRunner app;
    WriteSave(app, GRAB, 0, 1, {{0, 0, 2}, {1, 0, 8}});
    // A copy, so the extra flag stays with this run and the shared arguments are unchanged.
    std::vector<std::string> args = PHONE;
    args.push_back("--check-invariants");
    // The 8 is the only block in column 1, so taking it away starts no fall.
    AppRun run =
        RunGame(app, args, "tap ItemBBtn\nwait-popup GameItemUsePopup\nwait 0.2\ntap-cell 1 0\nwait 1.5\n");
    EXPECT_EQ(BoardOf(run.state), (Board{{0, 0, 2}}));
    EXPECT_EQ(run.state["user"]["NumGameItemsB"], 0);
}

TEST(GameItemTest, TouchingTheItemButtonAgainCancels) {
    const std::vector<STCell> cells = {{0, 0, 2}, {1, 0, 2}, {1, 1, 4}};
    AppRunner app;
    WriteSave(app, GRAB, 1, 0, cells);
    AppRun run =
        RunGame(app, PHONE, "tap ItemABtn\nwait-popup GameItemUsePopup\nwait 0.2\ntap ItemABtn\nwait 0.5\n");
    EXPECT_EQ(run.state["popups"], json::array());
    // Cancelling must undo the marks as well as close the popup. Stock and analytics are
    // untouched, since an item counts as used only when it takes effect.
    EXPECT_EQ(Items(run)["marked"], 0);
    EXPECT_EQ(Items(run)["hud"]["itemABtn"], (json{{"image", "GS_ItemBtn"}, {"text", "1"}}));
    EXPECT_EQ(Items(run)["hud"]["itemBBtn"]["image"], "GS_ItemBtn");
    EXPECT_EQ(BoardOf(run.state), (Board{{0, 0, 2}, {1, 0, 2}, {1, 1, 4}}));
    EXPECT_EQ(run.state["user"]["NumGameItemsA"], 1);
    EXPECT_TRUE(EventsNamed(run.state, "c_item_use").empty());
}

TEST(GameItemTest, StockZeroOpensTheShopAndACoinPackAddsStockTakesCoinsThenTheAimingOpens) {
    const std::vector<STCell> cells = {{0, 0, 2}, {1, 0, 4}};
    const std::string buy =
        "tap ItemABtn\nwait-popup GameItemStorePopup\nwait 0.6\ntap GameItem_02/BuyBtn\nwait 0.3\n";
    AppRunner app;
    WriteSave(app, 1000, 0, 0, cells);
    AppRun shop = RunGame(app, PHONE, buy);
    EXPECT_EQ(shop.state["popups"], json::array({"GameItemStorePopup"}));
    // The pack costs 250 coins and holds three items: 1000 - 250 = 750, and the stock goes from 0
    // to 3.
    EXPECT_EQ(shop.state["user"]["NumCoins"], 750);
    EXPECT_EQ(shop.state["user"]["NumGameItemsA"], 3);
    EXPECT_EQ(Items(shop)["store"]["tabs"], json::array({"3", "0"}));
    EXPECT_EQ(Items(shop)["hud"]["itemABtn"]["text"], "3");
    EXPECT_EQ(EventsNamed(shop.state, "c_item_get"), std::vector<std::string>{"ItemA/250"});
    // Written to the user record, wallet and stock together.
    std::optional<CUserInfo> saved =
        CInfoFile::Read<CUserInfo>((app.dataDir() / "Kestrova" / "UserInfo.bytes").string());
    // ASSERT, because the lines below dereference the record.
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->NumCoins(), 750);
    EXPECT_EQ(saved->NumGameItemsA(), 3);

    // The first run has saved 750 coins and three items; without a new save the button would open
    // the aiming at once and never the shop.
    WriteSave(app, 1000, 0, 0, cells);
    AppRun aiming =
        RunGame(app, PHONE, buy + "tap GameItemStorePopup/CloseBtn\nwait-popup GameItemUsePopup\nwait 0.2\n");
    EXPECT_EQ(aiming.state["popups"], json::array({"GameItemUsePopup"}));
    // Closing the shop with stock in hand leads straight to aiming the item it was opened for,
    // with no second press of the item button.
    EXPECT_EQ(Items(aiming)["use"]["item"], "ITEM_A");

    // Too few coins: the pack buys nothing.
    WriteSave(app, 100, 0, 0, cells);
    AppRun poor = RunGame(app, PHONE, buy);
    EXPECT_EQ(poor.state["user"]["NumCoins"], 100);
    EXPECT_EQ(poor.state["user"]["NumGameItemsA"], 0);
}

TEST(GameItemTest, ThreeAdPacksOfItemAAreGrantedAndAFourthIsRefusedWhileItemBStillHasThree) {
    std::string script = "tap ItemABtn\nwait-popup GameItemStorePopup\nwait 1\n";
    // The fourth press comes twice at once: neither gives a fourth item.
    for (int i = 0; i < 3; ++i)
        script += "tap GameItem_01/BuyBtn\nwait 2\n";
    // Both presses come without a wait between them, so the limit has to hold even before the row
    // has had time to refresh.
    script += "tap GameItem_01/BuyBtn\ntap GameItem_01/BuyBtn\nwait 2\n";
    AppRunner app;
    WriteSave(app, 0, 0, 0, {{0, 0, 2}});
    AppRun run = RunGame(app, PHONE_FILL, script);
    EXPECT_EQ(run.state["user"]["NumGameItemsA"], 3);
    // Counts the packs taken, per item, while buyTimes in the row shows how many are left: 3 taken
    // leaves "0".
    EXPECT_EQ(Items(run)["freeBuyTimes"], json::array({3, 0}));
    const json& row = Items(run)["store"]["rows"][0];
    EXPECT_EQ(row["buyTimes"], "0");
    EXPECT_EQ(row["interactable"], false);
    EXPECT_EQ(row["price"], nullptr);
    EXPECT_EQ(EventsNamed(run.state, "c_item_get"), (std::vector<std::string>{"ItemA/", "ItemA/", "ItemA/"}));

    WriteSave(app, 0, 0, 0, {{0, 0, 2}});
    AppRun tabB = RunGame(app, PHONE_FILL, script + "tap GameItemStorePopup/ItemBBtn\nwait 0.5\n");
    const json& rowB = Items(tabB)["store"]["rows"][0];
    EXPECT_EQ(Items(tabB)["store"]["selected"], "ITEM_B");
    // The same presses on item A leave item B's allowance whole, because each item has its own
    // count.
    EXPECT_EQ(rowB["buyTimes"], "3");
    EXPECT_EQ(rowB["interactable"], true);
}

TEST(GameItemTest, WithoutAdvertisementsTheAdButtonsAreDisabled) {
    AppRunner app;
    WriteSave(app, 0, 0, 0, {{0, 0, 2}});
    AppRun run = RunGame(app, PHONE_EMPTY, "wait 0.5\ntap ItemBBtn\nwait-popup GameItemStorePopup\nwait 1\n");
    // All three free packs are still left, so it is the lack of an advertisement that disables the
    // row, not a spent allowance.
    EXPECT_EQ(Items(run)["store"]["rows"][0]["interactable"], false);
    EXPECT_EQ(Items(run)["store"]["rows"][0]["buyTimes"], "3");
    // This row stays enabled with an empty wallet, so neither missing advertisements nor missing
    // coins disable it.
    EXPECT_EQ(Items(run)["store"]["rows"][1]["interactable"], true);
    EXPECT_EQ(Items(run)["hud"]["adsBtn"]["interactable"], false);
}

TEST(GameItemTest, BoostBBoughtDuringPlayHidesItsButtonsShowsThePreviewAndWaitsOnTheReadyPopup) {
    struct STCase {
        const char* m_pName;
        std::vector<std::string> m_oArgs;
        std::string m_oTap;
        // The wallet expected afterwards, starting from 1000: coins pay 200 for the boost, the
        // advertisement costs nothing.
        int m_nCoins;
    };
    const STCase cases[] = {
        {"coins", PHONE, "tap TopUIs/CoinBtn\n", 800},
        {"advertisement", PHONE_FILL, "wait 1\ntap TopUIs/AdsBtn\nwait 1.5\n", 1000},
    };
    for (const STCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        AppRunner app;
        WriteSave(app, 1000, 0, 0, {{0, 0, 2}});
        AppRun run = RunGame(app, c.m_oArgs, c.m_oTap + "wait 1\n");
        const json& hud = Items(run)["hud"];
        EXPECT_EQ(run.state["popups"], json::array({"ReadyPopup"}));
        // Time stands still until the ready popup is touched, so the player loses no play time to
        // the purchase.
        EXPECT_EQ(run.state["timeScale"], 0);
        EXPECT_EQ(Items(run)["boostB"], true);
        EXPECT_EQ(hud["adsBtn"]["active"], false);
        EXPECT_EQ(hud["coinBtn"]["active"], false);
        EXPECT_EQ(hud["nextBlockImg"], false);
        EXPECT_EQ(hud["readyBlock"], true);
        EXPECT_EQ(run.state["user"]["NumCoins"], c.m_nCoins);

        WriteSave(app, 1000, 0, 0, {{0, 0, 2}});
        AppRun played =
            RunGame(app, c.m_oArgs, c.m_oTap + "wait 1\ntap ReadyPopup/TouchResponder\nwait 0.3\n");
        EXPECT_EQ(played.state["popups"], json::array());
        EXPECT_EQ(played.state["game"]["state"], "PLAY");
        // The touch only starts play; the boost's preview stays, as nothing has been shot yet.
        EXPECT_EQ(Items(played)["hud"]["readyBlock"], true);
    }
}

TEST(GameItemTest, BoostBBoughtDuringAMergeReturnsToTheMergeUntilTheBoardRests) {
    // The shot, a 2, lands on the 2 below it and merges.
    const std::string merge = "key 3\nkey Space\nwait 0.3\ntap TopUIs/CoinBtn\nwait 1\n";
    AppRunner app;
    // The shot is a 2 as well, and key 3 aims at column 2, since keys count from 1 and columns
    // from 0.
    WriteSave(app, 1000, 0, 0, {{2, 0, 2}}, EBlockType::BLOCK_TYPE_A);
    AppRun waiting = RunGame(app, PHONE, merge);
    EXPECT_EQ(waiting.state["popups"], json::array({"ReadyPopup"}));
    // The purchase interrupts the merge without ending it: the state is still MERGE under the
    // popup. Going to PLAY from here would allow a shot on a board that is not at rest.
    EXPECT_EQ(waiting.state["game"]["state"], "MERGE");

    WriteSave(app, 1000, 0, 0, {{2, 0, 2}}, EBlockType::BLOCK_TYPE_A);
    AppRun run = RunGame(app, PHONE, merge + "tap ReadyPopup/TouchResponder\nwait 1\n");
    EXPECT_EQ(run.state["game"]["state"], "PLAY");
    // After the touch the merge runs to its end, 2 + 2 = 4 in the same cell, and only then does
    // play resume.
    EXPECT_EQ(BoardOf(run.state), (Board{{2, 0, 4}}));
}

} // namespace
} // namespace kestrova::testing
