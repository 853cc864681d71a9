// The typed properties of the records over their ordered maps, and the reading hooks.
#include "data/DataTestUtil.h"
#include "data/codec/CInfoCodec.h"
#include "data/codec/CInfoDecodeError.h"

#include <gtest/gtest.h>

namespace {

// Tests the record classes as typed views over key-value maps: what an absent key reads as, where
// a set key lands, and what a trip through CInfoCodec keeps, changes or refuses. Keys lists a
// map's keys in iteration order, because that order also decides the bytes written. Several tests
// build files byte by byte from Msg and Stamp, so that the input does not depend on the writer.
template <typename T>
std::vector<std::string> Keys(const COrderedMap<T>& a_oMap) {
    std::vector<std::string> oKeys;
    for (const auto& oEntry : a_oMap)
        oKeys.push_back(oEntry.first);
    return oKeys;
}

TEST(InfoRecordTest, NewRecordsHoldOnlyTheirVersionAndReadDefaults) {
    CUserInfo oUser;
    EXPECT_EQ(oUser.m_stVersionInfo.m_oVersion, "1.0.0");
    EXPECT_TRUE(oUser.m_stVersionInfo.m_oExtraInfoList.has_value());
    EXPECT_TRUE(oUser.m_oBoolList.empty() && oUser.m_oIntList.empty() && oUser.m_oFloatList.empty() &&
                oUser.m_oStringList.empty());
    EXPECT_FALSE(oUser.IsAgree());
    EXPECT_FALSE(oUser.IsAgreeTracking());
    // An absent key does not read as false everywhere: this flag defaults to true.
    EXPECT_TRUE(oUser.IsEnableShowTrackingDescPopup());
    EXPECT_EQ(oUser.UserType(), EUserType::NONE);
    EXPECT_EQ(oUser.BestBlockType(), EBlockType::NONE);
    EXPECT_EQ(oUser.NumCoins(), 0);

    CAppInfo oApp;
    EXPECT_EQ(oApp.Language(), "Unknown");
    EXPECT_EQ(oApp.DeviceID(), "");
    EXPECT_EQ(oApp.InstallTimeString(), "");

    CBoardInfo oBoard;
    EXPECT_EQ(oBoard.StartBlockType(), EBlockType::NONE);
    CBlockInfo oBlock;
    EXPECT_EQ(oBlock.BlockKinds(), EBlockKinds::NONE);
    CGameInfo oGame;
    EXPECT_EQ(oGame.PlayTimes, (std::array<float, 3>{0, 0, 0}));
}

TEST(InfoRecordTest, SettingKeepsTheFirstPositionAndAppendsNewKeys) {
    CUserInfo oUser;
    oUser.SetNumCoins(1);
    oUser.SetBestScore(2);
    oUser.SetNumCoins(3);
    // The property name and the stored key differ: the best block type is kept under
    // BestBlockNumber.
    oUser.SetBestBlockType(EBlockType(512));
    EXPECT_EQ(Keys(oUser.m_oIntList), (std::vector<std::string>{"NumCoins", "BestScore", "BestBlockNumber"}));
    EXPECT_EQ(oUser.NumCoins(), 3);
    EXPECT_EQ(oUser.m_oIntList.GetValue("BestBlockNumber", 0), 512);
}

TEST(InfoRecordTest, TrackingFlagsAreIntegersReadTrueWhenNotZero) {
    CUserInfo oUser;
    oUser.SetIsAgreeTracking(true);
    oUser.SetIsEnableShowTrackingDescPopup(false);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(oUser.m_oIntList.GetValue("IsAgreeTracking", -1), 1);
    EXPECT_EQ(oUser.m_oIntList.GetValue("IsEnableShowTrackingDescPopup", -1), 0);
    EXPECT_TRUE(oUser.m_oBoolList.empty());

    // Put into the map directly, since the setter stores 1 for true. The 5 must still read as true
    // after the round trip.
    oUser.m_oIntList.SetValue("IsAgreeTracking", 5);
    std::optional<CUserInfo> oRead = CInfoCodec::Deserialize<CUserInfo>(CInfoCodec::Serialize(&oUser));
    EXPECT_TRUE(oRead->IsAgreeTracking());
    EXPECT_FALSE(oRead->IsEnableShowTrackingDescPopup());
}

TEST(InfoRecordTest, KeysNoPropertyNamesSurviveAReadAndAWrite) {
    // 0x95 opens an array of five: the stamp and four maps. 0x81 is a map of one entry, 0x82 of
    // two and 0x80 an empty one; 0xa8 announces a string of eight bytes.
    const Bytes oFile = Msg({0x95}) + Stamp() +
                        Msg({0x81, 0xa8, "OldFlag1", 0xc3, 0x82, 0xa8, "NumCoins", 0x07, 0xa4, "Gems", 0x09,
                             0x80, 0x81, 0xa4, "Note", 0xa2, "hi"});
    std::optional<CUserInfo> oInfo = CInfoCodec::Deserialize<CUserInfo>(oFile);
    ASSERT_TRUE(oInfo.has_value());
    oInfo->SetNumCoins(8);
    oInfo->SetBestScore(10);
    // NumCoins changes from 7 to 8 in its old place, BestScore is appended after Gems, and the
    // integer map's header grows from 0x82 to 0x83. OldFlag1, Gems and Note come back untouched.
    const Bytes oExpected = Msg({0x95}) + Stamp() +
                            Msg({0x81, 0xa8, "OldFlag1",  0xc3, 0x83, 0xa8, "NumCoins", 0x08,   0xa4, "Gems",
                                 0x09, 0xa9, "BestScore", 0x0a, 0x80, 0x81, 0xa4,       "Note", 0xa2, "hi"});
    EXPECT_EQ(CInfoCodec::Serialize(&*oInfo), oExpected);
}

// Builds a whole record around the string map: the bool, integer and float maps are empty. The
// argument must be a complete encoded map, header included, because it is appended as it is.
Bytes AppRecord(const Bytes& a_oStringMap) {
    return Msg({0x95}) + Stamp() + Msg({0x80, 0x80, 0x80}) + a_oStringMap;
}

TEST(InfoRecordTest, AppRecordWithoutAWellFormedInstallTimeIsUnreadable) {
    // In order: no key at all, a date without a time, the right length of 17 but a one-digit hour
    // and a trailing space, month 13, and nil instead of a string.
    const std::vector<Bytes> oStringMaps = {
        Msg({0x80}),
        Msg({0x81, 0xab, "InstallTime", 0xaa, "2024-03-09"}),
        Msg({0x81, 0xab, "InstallTime", 0xb1, "20240309 7:05:03 "}),
        Msg({0x81, 0xab, "InstallTime", 0xb1, "20241309 07:05:03"}),
        Msg({0x81, 0xab, "InstallTime", 0xc0}),
    };
    for (const Bytes& oMap : oStringMaps)
        EXPECT_THROW(CInfoCodec::Deserialize<CAppInfo>(AppRecord(oMap)), CInfoDecodeError);

    std::optional<CAppInfo> oInfo = CInfoCodec::Deserialize<CAppInfo>(
        AppRecord(Msg({0x81, 0xab, "InstallTime", 0xb1, "20231231 23:59:58"})));
    ASSERT_TRUE(oInfo.has_value());
    EXPECT_EQ(oInfo->InstallTime(), (STDateTime{2023, 12, 31, 23, 59, 58}));
    // Compared with the conversion itself rather than a fixed time, so the test holds in any time
    // zone.
    EXPECT_EQ(oInfo->UTCInstallTime(), oInfo->InstallTime().LocalToUTC());
}

TEST(InfoRecordTest, StoredLanguageMustBeAKnownName) {
    // Names match exactly, including case. Anything else, even an empty string, reads back as
    // Unknown instead of making the record unreadable.
    const std::vector<std::pair<std::string, std::string>> oCases = {
        {"Korean", "Korean"},   {"ChineseTraditional", "ChineseTraditional"},
        {"MY", "MY"},           {"IN", "IN"},
        {"Unknown", "Unknown"}, {"../../etc/passwd", "Unknown"},
        {"korean", "Unknown"},  {"", "Unknown"},
    };
    for (const auto& [oStored, oRead] : oCases) {
        CAppInfo oInfo;
        oInfo.SetDeviceID("d");
        oInfo.SetLanguage(oStored);
        std::optional<CAppInfo> oLoaded = CInfoCodec::Deserialize<CAppInfo>(CInfoCodec::Serialize(&oInfo));
        ASSERT_TRUE(oLoaded.has_value());
        EXPECT_EQ(oLoaded->Language(), oRead) << oStored;
        // InstallTime is not set above, yet the loaded record has it, at the end. Language keeps
        // its second place even where its value was replaced by Unknown.
        EXPECT_EQ(Keys(oLoaded->m_oStringList),
                  (std::vector<std::string>{"DeviceID", "Language", "InstallTime"}));
    }
}

} // namespace
