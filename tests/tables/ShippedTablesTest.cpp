// The tables the game ships load, and hold what the game needs of them.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "framework/resources/CResManager.h"
#include "tables/CBuildInfoTable.h"
#include "tables/CBuildOptionTable.h"
#include "tables/CDefineSymbolTable.h"
#include "tables/CDeviceInfoTable.h"
#include "tables/CGameItemStoreInfoTable.h"
#include "tables/CLanguage.h"
#include "tables/CPluginInfoTable.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CSVParser.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/CValueTable.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

const char* const VALUE_TABLE = "Tables/Global/ValueInfo/G_ValueTable_Common";
const char* const STRING_TABLE = "Tables/Global/StringInfo/G_StringTable_Common";

// Runs against the real assets in the source tree, found through a path set at build time, so the
// result does not depend on the working directory.
class ShippedTablesTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Application::SetAssetPath(KESTROVA_SOURCE_DIR "/assets"); }
};

// A power of two has a single bit set, and subtracting 1 clears it and sets the bits below: 8 & 7
// is 0, but 6 & 5 is 4. The first test is needed because 0 & -1 is also 0.
bool IsPowerOfTwo(int a_nValue) {
    return a_nValue > 0 && (a_nValue & (a_nValue - 1)) == 0;
}

TEST_F(ShippedTablesTest, ValueTableHasEveryKeyAndMergesStayPowersOfTwo) {
    CValueTable oTable;
    oTable.LoadValuesFromRes(VALUE_TABLE);
    for (const char* pKey : {"ADS_REWARD_COIN_MULTIPLY_VALUE", "BONUS_COIN_BASIS", "BOOST_ITEM_A_PRICE",
                             "BOOST_ITEM_B_PRICE", "NUM_COINS", "RETRY_PRICE", "SCORE_MULTIPLY_VALUE_01",
                             "SCORE_MULTIPLY_VALUE_02", "SCORE_MULTIPLY_VALUE_03"}) {
        // The default is 0, so a missing key fails this check just as a zero or negative value
        // does.
        EXPECT_GT(oTable.GetInt(pKey, 0), 0) << pKey;
    }
    // Every block value times a factor is again a block value (powers of two; larger
    // results are capped at the top value), and more neighbours pay more.
    int nPrevFactor = 1;
    for (const char* pKey :
         {"SCORE_MULTIPLY_VALUE_01", "SCORE_MULTIPLY_VALUE_02", "SCORE_MULTIPLY_VALUE_03"}) {
        int nFactor = oTable.GetInt(pKey, 0);
        EXPECT_TRUE(IsPowerOfTwo(nFactor)) << pKey;
        // The previous factor starts at 1, so the first must be at least 2 and each later one must
        // be larger: 2, 4, 8 passes and 2, 2, 4 fails.
        EXPECT_GT(nFactor, nPrevFactor) << pKey;
        nPrevFactor = nFactor;
    }
    // A continue or a boost costs more than a few coin blocks: coins must be earned.
    int nCoinBlock = oTable.GetInt("NUM_COINS", 0);
    for (const char* pKey : {"RETRY_PRICE", "BOOST_ITEM_A_PRICE", "BOOST_ITEM_B_PRICE"}) {
        // With a coin block of 10, for example, each of these prices must be 50 or more.
        EXPECT_GE(oTable.GetInt(pKey, 0), 5 * nCoinBlock) << pKey;
    }
}

TEST_F(ShippedTablesTest, EveryLocalizedTableHasTheKeysTheCodeReads) {
    // After a language change only the localized table is loaded, so it must also hold
    // every key of the common table.
    std::set<std::string> oKeys = {"ALERT_P_TITLE",
                                   "ALERT_P_MSG",
                                   "ALERT_P_OK_BTN_TEXT",
                                   "ALERT_P_CANCEL_BTN_TEXT",
                                   "TITLE_SM_UPDATE_POPUP_MSG",
                                   "CELEBRATION_P_MSG_FORMAT",
                                   "GAME_OP_SHARE_MSG_FORMAT",
                                   "GAME_SM_GAME_ITEM_BUY_TEXT"};
    // Adds every ID of the common table to the fixed list. A row without an ID makes at() throw,
    // which fails the test.
    for (const auto& oRow : CSVParser::ParseFromRes(STRING_TABLE))
        oKeys.insert(oRow.at("ID"));

    auto oDir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "assets/Tables/Global/StringInfo";
    int nTables = 0;
    for (const auto& oEntry : std::filesystem::directory_iterator(oDir)) {
        auto oStem = oEntry.path().stem().string();
        auto oPrefix = std::string("G_StringTable_Common_");
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The common table has no trailing underscore and is skipped, while
        // G_StringTable_Common_English leaves "English" as the language.
        if (oStem.rfind(oPrefix, 0) != 0) continue;
        auto oLanguage = oStem.substr(oPrefix.size());
        EXPECT_TRUE(CLanguage::IsKnownLanguage(oLanguage)) << oLanguage;
        CStringTable oTable;
        // The table is loaded through the path that CLanguage builds, not the directory entry, so
        // the check also covers that the two agree.
        oTable.LoadStringsFromRes(CLanguage::GetLocalizedStringTablePath(oLanguage));
        // GetString returns the key itself when it has no text, so getting anything else proves
        // the key is present. A text equal to its own key would fail as well.
        for (const auto& oKey : oKeys)
            EXPECT_NE(oTable.GetString(oKey), oKey) << oLanguage << " " << oKey;
        ++nTables;
    }
    // Without this the test would pass with nothing checked if no file name matched the prefix.
    EXPECT_GE(nTables, 1);
    EXPECT_TRUE(std::filesystem::exists(oDir / "G_StringTable_Common_English.csv"));
}

TEST_F(ShippedTablesTest, ItemStoreOffersCoinPacksAndOneAdvertisementPackPerItem) {
    // Starts from an unloaded table, so that what is checked comes from the shipped asset.
    CGameItemStoreInfoTable::Unload();
    const auto& oTable = CGameItemStoreInfoTable::Create("Scriptables/Global/G_GameItemStoreInfoTable");
    // Goes through pointers to the two lists, so both items are held to the same rules without
    // copying them.
    for (const auto* pList : {&oTable.GameItemAInfoList(), &oTable.GameItemBInfoList()}) {
        std::set<std::string> oIDs;
        int nAdsPacks = 0;
        for (const auto& stInfo : *pList) {
            // Inserting reports false when the ID is already in the set, which makes this the
            // check for duplicates within one item's list.
            EXPECT_TRUE(oIDs.insert(stInfo.m_oID).second) << stInfo.m_oID;
            EXPECT_GT(stInfo.m_nValue, 0) << stInfo.m_oID;
            if (stInfo.m_ePriceType == EPriceType::ADS) ++nAdsPacks;
            // The price is checked for coin packs only; other price types may leave it at zero.
            if (stInfo.m_ePriceType == EPriceType::COIN) {
                EXPECT_GT(stInfo.m_nPrice, 0) << stInfo.m_oID;
            }
        }
        EXPECT_EQ(nAdsPacks, 1);
        // Together with the single advertisement pack above, this demands at least one more pack
        // of another price type.
        EXPECT_GE(pList->size(), 2u);
    }
    CGameItemStoreInfoTable::Unload();
}

TEST_F(ShippedTablesTest, ProjectPluginAndBuildTablesLoad) {
    // The Unload functions are static and share one signature, so they can be called through a
    // list of plain function pointers. A table added to this test also belongs in this list.
    for (auto* pUnload : {&CBuildInfoTable::Unload, &CBuildOptionTable::Unload, &CDefineSymbolTable::Unload,
                          &CProjectInfoTable::Unload, &CDeviceInfoTable::Unload, &CPluginInfoTable::Unload}) {
        pUnload();
    }
    CBuildInfoTable::Create("Scriptables/Global/G_BuildInfoTable");
    CBuildOptionTable::Create("Scriptables/Global/G_BuildOptionTable");
    CDefineSymbolTable::Create("Scriptables/Global/G_DefineSymbolTable");
    const auto& stProject = CProjectInfoTable::Create("Scriptables/Global/G_ProjectInfoTable").ProjectInfo();
    CDeviceInfoTable::Create("Scriptables/Global/G_DeviceInfoTable");
    const auto& oPlugin = CPluginInfoTable::Create("Scriptables/Global/G_PluginInfoTable");

    EXPECT_FALSE(stProject.m_oAppID.empty());
    // ToBuildNumber gives 0 for text that is not an integer, so this one check covers both an
    // unreadable and a non-positive build number.
    EXPECT_GT(CProjectInfoTable::ToBuildNumber(stProject.m_oBuildNumber), 0);
    EXPECT_FALSE(stProject.m_oBuildVersion.empty());
    // Finding the prefix at position 0 means that the address starts with it.
    EXPECT_EQ(stProject.m_oStoreURL.rfind("https://", 0), 0u);
    EXPECT_NE(stProject.m_oSupportMail.find('@'), std::string::npos);
    EXPECT_FALSE(oPlugin.AppLovinPluginInfo().m_oSDKKey.empty());
    EXPECT_FALSE(oPlugin.AppLovinPluginInfo().m_oRewardAdsID.empty());
    EXPECT_FALSE(oPlugin.FlurryPluginInfo().m_oAPIKey.empty());
}

TEST_F(ShippedTablesTest, WithAnEngineTablesGoThroughTheResourceCacheAndTextIsDroppedAfterParsing) {
    // The engine must exist before the first load, because its presence is what sends the tables
    // through CResManager.
    eng::Engine oEngine;
    auto& rTable = *CValueTable::Instance();
    rTable.LoadValuesFromRes(VALUE_TABLE);
    EXPECT_GT(rTable.GetInt("RETRY_PRICE", 0), 0);
    // The parsed values stay in the table, but the source text has already left the cache.
    EXPECT_EQ(CResManager::Instance()->TextAssetList().count(VALUE_TABLE), 0u);

    // A missing table is cached as nothing and fails the load.
    EXPECT_THROW(CStringTable::Instance()->LoadStringsFromRes("Tables/Global/StringInfo/Missing"),
                 CTableError);
    // The entry for the missing path remains in the cache, in contrast to the loaded table above,
    // whose entry was released.
    EXPECT_EQ(CResManager::Instance()->TextAssetList().count("Tables/Global/StringInfo/Missing"), 1u);
}

} // namespace
