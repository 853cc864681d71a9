// The project, build, device and plugin tables: each picks the entries of the running
// build (Android, Google store) when it is loaded.
#include "tables/CBuildInfoTable.h"
#include "tables/CBuildOptionTable.h"
#include "tables/CDefineSymbolTable.h"
#include "tables/CDeviceInfoTable.h"
#include "tables/CPluginInfoTable.h"
#include "tables/CProjectInfoTable.h"

#include "TableResFixture.h"

namespace {

// Unloads the six tables on both sides of a test, so that a table built from one test's JSON is
// not there for the next, and one left by another suite does not leak in.
class CProjectTablesTest : public TableResFixture {
protected:
    void SetUp() override {
        // The base installs the in-memory source and has to run for Create to find m_oAssets.
        // TearDown goes the other way round, unloading the tables while that source is still in
        // place.
        TableResFixture::SetUp();
        UnloadAll();
    }
    void TearDown() override {
        UnloadAll();
        TableResFixture::TearDown();
    }
    static void UnloadAll() {
        CProjectInfoTable::Unload();
        CPluginInfoTable::Unload();
        CDeviceInfoTable::Unload();
        CDefineSymbolTable::Unload();
        CBuildInfoTable::Unload();
        CBuildOptionTable::Unload();
    }
};

TEST_F(CProjectTablesTest, ProjectInfoIsTheGoogleEntry) {
    // Each store entry has its own app ID, so picking the wrong one would show up as "mac" or
    // "one" in the comparison below.
    m_oAssets["P"] = R"({
        "m_oCompanyName": "Co", "m_oProductName": "Game",
        "m_stMacProjectInfo": {"m_oAppID": "mac", "m_oBuildNumber": "9"},
        "m_stGoogleProjectInfo": {"m_oAppID": "com.example.game", "m_oBuildNumber": "12",
                                  "m_oBuildVersion": "1.2.0", "m_oStoreURL": "https://store/x",
                                  "m_oSupportMail": "help@example.com"},
        "m_stOneStoreProjectInfo": {"m_oAppID": "one"}})";
    const auto& oTable = CProjectInfoTable::Create("P");
    // Compares the whole struct in field order: app ID, build number, version, store URL, support
    // mail.
    EXPECT_EQ(oTable.ProjectInfo(),
              (STProjectInfo{"com.example.game", "12", "1.2.0", "https://store/x", "help@example.com"}));
    EXPECT_EQ(oTable.CompanyName(), "Co");
    // The JSON gives a company and a product name but no project name, and the absent field reads
    // as an empty string instead of failing the load.
    EXPECT_EQ(oTable.ProjectName(), "");
    EXPECT_EQ(oTable.MacProjectInfo().m_oAppID, "mac");
}

TEST_F(CProjectTablesTest, BuildNumberReadsAsAnIntegerOrZero) {
    // The whole text must be an integer, apart from blanks around it. " 7 " gives 7, while "1.2"
    // gives 0 and not 1. 99999999999 does not fit a 32-bit int and gives 0 rather than a clipped
    // value, so 0 stands for "no usable number".
    EXPECT_EQ(CProjectInfoTable::ToBuildNumber("12"), 12);
    EXPECT_EQ(CProjectInfoTable::ToBuildNumber(" 7 "), 7);
    EXPECT_EQ(CProjectInfoTable::ToBuildNumber("1.2"), 0);
    EXPECT_EQ(CProjectInfoTable::ToBuildNumber(""), 0);
    EXPECT_EQ(CProjectInfoTable::ToBuildNumber("99999999999"), 0);
}

TEST_F(CProjectTablesTest, PluginInfoIsTheAndroidEntry) {
    // The iOS and Android entries carry different values under the same field names, so a mix-up
    // of platforms cannot pass. The Firebase entry has no platform variants and is taken as it is.
    m_oAssets["G"] = R"({
        "m_eBannerAdsType": "APP_LOVIN",
        "m_stiOSAppLovinPluginInfo": {"m_oSDKKey": "ios-key", "m_oRewardAdsID": "ios-reward"},
        "m_stAndroidAppLovinPluginInfo": {"m_oSDKKey": "and-key", "m_oRewardAdsID": "and-reward"},
        "m_stiOSFlurryPluginInfo": {"m_oAPIKey": "ios-flurry"},
        "m_stAndroidFlurryPluginInfo": {"m_oAPIKey": "and-flurry"},
        "m_stFirebasePluginInfo": {"m_oDatabaseURL": "https://db"}})";
    const auto& oTable = CPluginInfoTable::Create("G");
    EXPECT_EQ(oTable.AppLovinPluginInfo().m_oSDKKey, "and-key");
    EXPECT_EQ(oTable.AppLovinPluginInfo().m_oRewardAdsID, "and-reward");
    EXPECT_EQ(oTable.FlurryPluginInfo().m_oAPIKey, "and-flurry");
    EXPECT_EQ(oTable.FirebasePluginInfo().m_oDatabaseURL, "https://db");
    // The enum is stored in the JSON by name, not by number.
    EXPECT_EQ(oTable.BannerAdsType(), EAdsType::APP_LOVIN);
}

TEST_F(CProjectTablesTest, DeviceListAndCombinedSymbolLists) {
    m_oAssets["D"] = R"({"m_oiOSAdmobDeviceIDList": ["i"], "m_oAndroidAdmobDeviceIDList": ["a1", "a2"]})";
    // The order of the Android list is kept and the iOS entry "i" stays out.
    EXPECT_EQ(CDeviceInfoTable::Create("D").AdmobDeviceIDList(), (std::vector<std::string>{"a1", "a2"}));

    m_oAssets["S"] = R"({
        "m_oCommonDefineSymbolList": ["C"], "m_oSubCommonDefineSymbolList": ["SC"],
        "m_oStandaloneDefineSymbolList": ["ST"], "m_oiOSDefineSymbolList": ["IOS"],
        "m_oAndroidDefineSymbolList": ["AND"], "m_oGoogleDefineSymbolList": ["GOO"],
        "m_oOneStoreDefineSymbolList": ["ONE"]})";
    using L = std::vector<std::string>;
    const auto& oSymbols = CDefineSymbolTable::Create("S");
    // Lists are joined from general to specific: common, sub-common, platform, store. "ONE" is
    // left out because the running build is the Google one.
    EXPECT_EQ(oSymbols.AndroidDefineSymbolList(), (L{"C", "SC", "AND", "GOO"}));
    EXPECT_EQ(oSymbols.StandaloneDefineSymbolList(), (L{"C", "SC", "ST"}));
    EXPECT_EQ(oSymbols.iOSDefineSymbolList(), (L{"C", "SC"}));
}

TEST_F(CProjectTablesTest, BuildTablesLoadAndAMissingAssetFails) {
    m_oAssets["BI"] = R"({"m_oAndroidBuildInfo": {"BuildType": "Release"}})";
    m_oAssets["BO"] = R"({"m_oSndOption": {"SampleRate": "44100"}})";
    // Using at() makes an absent key throw, which fails the test instead of comparing against an
    // empty string.
    EXPECT_EQ(CBuildInfoTable::Create("BI").AndroidBuildInfo().at("BuildType"), "Release");
    EXPECT_EQ(CBuildOptionTable::Create("BO").SndOption().at("SampleRate"), "44100");
    // The fixture has no asset under this path and returns null, which Create turns into a
    // CTableError.
    EXPECT_THROW(CProjectInfoTable::Create("missing"), CTableError);
}

} // namespace
