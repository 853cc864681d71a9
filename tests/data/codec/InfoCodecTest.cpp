// The bytes the game writes for each record, and their way back.
#include "data/DataTestUtil.h"
#include "data/codec/CBase64.h"
#include "data/codec/CInfoCodec.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The user record as its storage resets it.
CUserInfo FreshUserInfo() {
    // The maps write their entries in the order they were first set, so the order of these calls
    // decides the bytes expected below.
    CUserInfo oInfo;
    oInfo.SetIsDisableVibrate(true);
    oInfo.SetIsDisableNotification(true);
    oInfo.SetIsEnableTutorial(true);
    oInfo.SetUserType(EUserType::USER_A);
    return oInfo;
}

// A user record holding one integer: its bytes are the stamp, an empty bool map, the int
// map {"k": value} and two empty maps.
Bytes UserWithInt(const Bytes& a_oIntBytes) {
    // In these headers the low bits hold the count: 0x95 is an array of five, 0x81 a map of one
    // entry, 0xa1 a text of one byte.
    return Msg({0x95}) + Stamp() + Msg({0x80, 0x81, 0xa1, "k"}) + a_oIntBytes + Msg({0x80, 0x80});
}

TEST(InfoCodecTest, FreshUserRecordIsTheEightyTwoBytesOfTheWorkedExample) {
    CUserInfo oInfo = FreshUserInfo();
    // The sizes add up as 1 for the array, 8 for the stamp, 60 for the bool map (1 + 18 + 23 +
    // 18), 11 for the int map and 2 for the empty maps: 82.
    const Bytes oExpected = Msg({0x95,    0x92, 0xa5,
                                 "1.0.0", 0x80, // stamp
                                 0x83,    0xb0, "IsDisableVibrate",
                                 0xc3,    0xb5, "IsDisableNotification",
                                 0xc3,    0xb0, "IsEnableTutorial",
                                 0xc3, // bool map
                                 0x81,    0xa8, "UserType",
                                 0x00,            // int map
                                 0x80,    0x80}); // float, string maps
    const Bytes oBytes = CInfoCodec::Serialize(&oInfo);
    ASSERT_EQ(oBytes.size(), 82u);
    EXPECT_EQ(oBytes, oExpected);
    // 82 bytes are 28 groups of three, the last one padded, and each group becomes four
    // characters: 112.
    EXPECT_EQ(CBase64::Encode(oBytes).size(), 112u);

    std::optional<CUserInfo> oRead = CInfoCodec::Deserialize<CUserInfo>(oBytes);
    ASSERT_TRUE(oRead.has_value());
    EXPECT_EQ(*oRead, oInfo);
    EXPECT_EQ(oRead->UserType(), EUserType::USER_A);
}

TEST(InfoCodecTest, IntegersAreWrittenInTheirShortestForm) {
    // The values sit on both sides of each change of width. Positive numbers use the unsigned
    // forms, so INT32_MAX starts with 0xce and not 0xd2; negative ones from -32 up fit in a single
    // byte.
    const std::vector<std::pair<std::int32_t, Bytes>> oCases = {
        {0, {0x00}},
        {127, {0x7f}},
        {128, {0xcc, 0x80}},
        {255, {0xcc, 0xff}},
        {256, {0xcd, 0x01, 0x00}},
        {65535, {0xcd, 0xff, 0xff}},
        {65536, {0xce, 0x00, 0x01, 0x00, 0x00}},
        {INT32_MAX, {0xce, 0x7f, 0xff, 0xff, 0xff}},
        {-1, {0xff}},
        {-32, {0xe0}},
        {-33, {0xd0, 0xdf}},
        {-128, {0xd0, 0x80}},
        {-129, {0xd1, 0xff, 0x7f}},
        {-32768, {0xd1, 0x80, 0x00}},
        {-32769, {0xd2, 0xff, 0xff, 0x7f, 0xff}},
        {INT32_MIN, {0xd2, 0x80, 0x00, 0x00, 0x00}},
    };
    // Each form is checked both ways, so a reader and writer that were wrong in the same manner
    // would still fail.
    for (const auto& [nValue, oForm] : oCases) {
        CUserInfo oInfo;
        oInfo.m_oIntList.SetValue("k", nValue);
        EXPECT_EQ(CInfoCodec::Serialize(&oInfo), UserWithInt(oForm)) << nValue;
        EXPECT_EQ(CInfoCodec::Deserialize<CUserInfo>(UserWithInt(oForm))->m_oIntList.GetValue("k", 0),
                  nValue);
    }
}

TEST(InfoCodecTest, FloatsAreAlwaysFloat32) {
    CUserInfo oInfo;
    oInfo.SetTotalPlayTime(1.5f);
    // A zero keeps its five bytes in the float map; it must not shrink to the one-byte integer 0.
    oInfo.m_oFloatList.SetValue("Zero", 0.0f);
    const Bytes oExpected = Msg({0x95}) + Stamp() +
                            Msg({0x80, 0x80, 0x82, 0xad, "TotalPlayTime", 0xca, 0x3f, 0xc0, 0x00, 0x00, 0xa4,
                                 "Zero", 0xca, 0x00, 0x00, 0x00, 0x00, 0x80});
    EXPECT_EQ(CInfoCodec::Serialize(&oInfo), oExpected);
}

TEST(InfoCodecTest, StringAndMapHeadersAreTheShortestThatFit) {
    // A one-byte header holds text lengths up to 31; from 32 on, the length follows in one, two or
    // four bytes.
    const std::vector<std::pair<std::size_t, Bytes>> oStringCases = {
        {31, {0xbf}},
        {32, {0xd9, 0x20}},
        {255, {0xd9, 0xff}},
        {256, {0xda, 0x01, 0x00}},
        {65536, {0xdb, 0x00, 0x01, 0x00, 0x00}},
    };
    for (const auto& [nLength, oHeader] : oStringCases) {
        CAppInfo oInfo;
        oInfo.SetInstallTime({2024, 3, 9, 7, 5, 3});
        oInfo.SetDeviceID(std::string(nLength, 'x'));
        const Bytes oBytes = CInfoCodec::Serialize(&oInfo);
        const Bytes oEntry = Msg({0xa8, "DeviceID"}) + oHeader + Bytes(nLength, 'x');
        // The record also holds a stamp and an install time, so the entry is searched for as one
        // run of key, header and text instead of comparing the whole record.
        EXPECT_NE(std::search(oBytes.begin(), oBytes.end(), oEntry.begin(), oEntry.end()), oBytes.end())
            << nLength;
    }

    // Sixteen entries, "a" to "p", are one more than a one-byte map header can count, so the
    // header becomes 0xde with the count 0x0010.
    CUserInfo oInfo;
    for (int i = 0; i < 16; ++i)
        oInfo.m_oBoolList.SetValue(fmt::format("{:c}", 'a' + i), true);
    const Bytes oBytes = CInfoCodec::Serialize(&oInfo);
    // Only the start of the record is compared, up to the first entry, which is enough to see the
    // header.
    const Bytes oStart = Msg({0x95}) + Stamp() + Msg({0xde, 0x00, 0x10, 0xa1, "a", 0xc3});
    EXPECT_TRUE(std::equal(oStart.begin(), oStart.end(), oBytes.begin()));
}

TEST(InfoCodecTest, GameRecordAppendsItsThreePlayTimes) {
    CGameInfo oInfo;
    oInfo.SetScore(300);
    oInfo.PlayTimes = {1.0f, 0.0f, 0.0f};
    // A game record has six elements, the play times being the last, as an array of three floats.
    // The score 300 is 0x012c and needs the two-byte form.
    const Bytes oExpected =
        Msg({0x96}) + Stamp() +
        Msg({0x80, 0x81, 0xa5, "Score", 0xcd, 0x01, 0x2c, 0x80, 0x80, 0x93, 0xca, 0x3f, 0x80,
             0x00, 0x00, 0xca, 0x00,    0x00, 0x00, 0x00, 0xca, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(CInfoCodec::Serialize(&oInfo), oExpected);
    EXPECT_EQ(*CInfoCodec::Deserialize<CGameInfo>(oExpected), oInfo);
}

TEST(InfoCodecTest, BoardRecordWritesPositionKeysAndUntaggedBlocks) {
    CBoardInfo oInfo;
    oInfo.SetStartBlockType(EBlockType(8));
    oInfo.Pos = eng::Vec3(0.0f, 2.0f, 0.0f);
    CBlockInfo oBlock;
    oBlock.SetBlockType(EBlockType(4));
    oBlock.SetBlockKinds(EBlockKinds::NORMAL);
    oBlock.Pos = eng::Vec3(1.0f, 0.0f, 0.0f);
    oInfo.BlockInfoList.push_back(oBlock);

    // The position takes the place of the float map. Only Y is not zero: 2.0 is 0x40000000.
    const Bytes oPos = Msg({0x83, 0xa4, "PosX", 0xca, 0,    0,      0,    0, 0xa4, "PosY", 0xca,
                            0x40, 0,    0,      0,    0xa4, "PosZ", 0xca, 0, 0,    0,      0});
    const Bytes oBlockPos = Msg({0x83, 0xa4, "PosX", 0xca, 0x3f, 0x80,   0,    0, 0xa4, "PosY", 0xca,
                                 0,    0,    0,      0,    0xa4, "PosZ", 0xca, 0, 0,    0,      0});
    // A block inside a board is written as a bare five-element record, without the type key that
    // SerializeBaseInfo puts in front.
    const Bytes oBlockBytes = Msg({0x95}) + Stamp() +
                              Msg({0x80, 0x82, 0xa9, "BlockType", 0x04, 0xaa, "BlockKinds", 0x00}) +
                              oBlockPos + Msg({0x80});
    // The seven elements are the stamp, the four maps and two lists: one block in BlockInfoList,
    // then the empty DropBlockInfoList.
    const Bytes oExpected = Msg({0x97}) + Stamp() + Msg({0x80, 0x81, 0xae, "StartBlockType", 0x08}) + oPos +
                            Msg({0x80, 0x91}) + oBlockBytes + Msg({0x90});
    EXPECT_EQ(CInfoCodec::Serialize(&oInfo), oExpected);

    std::optional<CBoardInfo> oRead = CInfoCodec::Deserialize<CBoardInfo>(oExpected);
    ASSERT_TRUE(oRead.has_value());
    EXPECT_EQ(*oRead, oInfo);
    // The block's position must come back from its own PosX, PosY and PosZ entries, not from those
    // of the board.
    EXPECT_EQ(oRead->BlockInfoList.at(0).Pos, eng::Vec3(1.0f, 0.0f, 0.0f));
}

TEST(InfoCodecTest, AppRecordWritesItsInstallTimeWithLeadingZeros) {
    CAppInfo oInfo;
    oInfo.SetInstallTime({2024, 3, 9, 7, 5, 3});
    oInfo.SetLanguage("Korean");
    // InstallTime comes after Language although it was set first: its text is placed last in the
    // string map.
    const Bytes oExpected = Msg({0x95}) + Stamp() +
                            Msg({0x80, 0x80, 0x80, 0x82, 0xa8, "Language", 0xa6, "Korean", 0xab,
                                 "InstallTime", 0xb1, "20240309 07:05:03"});
    EXPECT_EQ(CInfoCodec::Serialize(&oInfo), oExpected);
    EXPECT_EQ(oInfo.InstallTimeString(), "20240309 07:05:03");

    std::optional<CAppInfo> oRead = CInfoCodec::Deserialize<CAppInfo>(oExpected);
    ASSERT_TRUE(oRead.has_value());
    EXPECT_EQ(oRead->InstallTime(), (STDateTime{2024, 3, 9, 7, 5, 3}));
    // The bytes hold no UTC time, so the reader has to arrive at the same one from the install
    // time.
    EXPECT_EQ(oRead->UTCInstallTime(), oInfo.UTCInstallTime());
    EXPECT_EQ(oRead->Language(), "Korean");
}

TEST(InfoCodecTest, NoRecordIsNil) {
    // The cast gives the null pointer a record type; a plain nullptr would not say which kind of
    // record is meant.
    EXPECT_EQ(CInfoCodec::Serialize(static_cast<CUserInfo*>(nullptr)), Msg({0xc0}));
    EXPECT_FALSE(CInfoCodec::Deserialize<CUserInfo>(Msg({0xc0})).has_value());
}

// A record class the tagged form does not know.
class CPrivateUserInfo : public CUserInfo {};

TEST(InfoCodecTest, TaggedBaseRecordCarriesAnInt32TypeKey) {
    CUserInfo oUser = FreshUserInfo();
    const Bytes oTagged = CInfoCodec::SerializeBaseInfo(&oUser);
    // The pair is the type key and then the plain record. The key 1 would fit in one byte but is
    // written in the full five-byte int 32 form, an exception to the shortest form used elsewhere.
    EXPECT_EQ(oTagged, Msg({0x92, 0xd2, 0x00, 0x00, 0x00, 0x01}) + CInfoCodec::Serialize(&oUser));

    std::unique_ptr<CBaseInfo> oRead = CInfoCodec::DeserializeBaseInfo(oTagged);
    auto* pUser = dynamic_cast<CUserInfo*>(oRead.get());
    ASSERT_NE(pUser, nullptr);
    EXPECT_EQ(*pUser, oUser);

    CBlockInfo oBlock;
    // The decoded block lives only until the end of this expression, so its pointer is compared
    // with null and not kept.
    EXPECT_NE(dynamic_cast<CBlockInfo*>(
                  CInfoCodec::DeserializeBaseInfo(CInfoCodec::SerializeBaseInfo(&oBlock)).get()),
              nullptr);

    // The exact class counts: a class derived from a known record is not written as its base but
    // as nil, and so is a bare CBaseInfo.
    CPrivateUserInfo oPrivate;
    CBaseInfo oBase("1.0.0");
    EXPECT_EQ(CInfoCodec::SerializeBaseInfo(&oPrivate), Msg({0xc0}));
    EXPECT_EQ(CInfoCodec::SerializeBaseInfo(&oBase), Msg({0xc0}));
    EXPECT_EQ(CInfoCodec::SerializeBaseInfo(nullptr), Msg({0xc0}));
}

TEST(InfoCodecTest, TaggedBaseRecordWithUnknownKeyOrNilIsNoRecord) {
    EXPECT_EQ(CInfoCodec::DeserializeBaseInfo(Msg({0xc0})), nullptr);
    // The key 5, and below it 0xff, which is -1, belong to no record class. That reads as no
    // record, not as an error.
    EXPECT_EQ(CInfoCodec::DeserializeBaseInfo(Msg({0x92, 0x05, 0x95, 0x90, 0x80, 0x80, 0x80, 0x80})),
              nullptr);
    EXPECT_EQ(CInfoCodec::DeserializeBaseInfo(Msg({0x92, 0xff, 0x90})), nullptr);
}

TEST(InfoCodecTest, CustomTypeWrappersRoundTrip) {
    STCustomTypeWrapper stWrapper;
    stWrapper.m_oStrList = {"a", "bc"};
    stWrapper.m_oIntList.SetValue("n", 2);
    const Bytes oBytes = CInfoCodec::Serialize(stWrapper);
    // The string list comes first, and empty maps still take their place as 0x80, since the
    // position alone tells the maps apart.
    EXPECT_EQ(oBytes, Msg({0x95, 0x92, 0xa1, "a", 0xa2, "bc", 0x80, 0x81, 0xa1, "n", 0x02, 0x80, 0x80}));
    EXPECT_EQ(CInfoCodec::DeserializeCustomTypeWrapper(oBytes), stWrapper);
    // A default app wrapper is an empty array, not nil: the two are different values to a reader.
    EXPECT_EQ(CInfoCodec::Serialize(STAppCustomTypeWrapper{}), Msg({0x90}));
}

} // namespace
