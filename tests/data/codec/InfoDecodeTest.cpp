// Reading records written by other encoders, and the records the reader refuses.
#include "data/DataTestUtil.h"
#include "data/codec/CInfoCodec.h"
#include "data/codec/CInfoDecodeError.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

// The bool, int, float and string maps in record order, all empty, to follow a stamp.
const Bytes EMPTY_MAPS = Msg({0x80, 0x80, 0x80, 0x80});

TEST(InfoDecodeTest, ReadsEveryWidthOfTheExpectedKinds) {
    // int 16 for a small number, uint 64 and int 64 that fit 32 bits, float 64 and an
    // integer in the float map, str 16 and str 8 keys, map 16 and array 16 headers.
    const Bytes oIntMap =
        Msg({0x83, 0xda,        0x00, 0x08, "NumCoins", 0xd1, 0x00, 0x05,                     // int 16
             0xa9, "BestScore", 0xcf, 0,    0,          0,    0,    0,    0,    0x01, 0x00,   // uint 64
             0xa8, "UserType",  0xd3, 0xff, 0xff,       0xff, 0xff, 0xff, 0xff, 0xff, 0xff}); // int 64
    const Bytes oFloatMap =
        Msg({0x82, 0xad, "TotalPlayTime", 0xcb, 0x3f, 0xf8, 0, 0, 0, 0, 0, 0, // float 64 1.5
             0xa1, "f", 0x07});                                               // integer 7
    const Bytes oStringMap = Msg({0x81, 0xa1, "s", 0xda, 0x00, 0x02, "ok"});
    // The headers here are wider than they need to be: 0xdc 0x00 0x05 counts the five elements
    // that 0x95 could, and 0xde 0x00 0x00 is an empty map. The reader must go by the value, not by
    // the form.
    const Bytes oRecord = Msg({0xdc, 0x00, 0x05, 0x92, 0xda, 0x00, 0x05, "1.0.0", 0xde, 0x00, 0x00, 0xde,
                               0x00, 0x01, 0xd9, 0x07, "IsAgree", 0xc3}) +
                          oIntMap + oFloatMap + oStringMap;

    std::optional<CUserInfo> oInfo = CInfoCodec::Deserialize<CUserInfo>(oRecord);
    ASSERT_TRUE(oInfo.has_value());
    EXPECT_EQ(oInfo->m_stVersionInfo.m_oVersion, "1.0.0");
    EXPECT_TRUE(oInfo->IsAgree());
    EXPECT_EQ(oInfo->NumCoins(), 5);
    EXPECT_EQ(oInfo->BestScore(), 256);
    // Eight bytes of 0xff are -1, which fits 32 bits and reads back as NONE.
    EXPECT_EQ(oInfo->UserType(), EUserType::NONE);
    EXPECT_FLOAT_EQ(oInfo->TotalPlayTime(), 1.5f);
    EXPECT_FLOAT_EQ(oInfo->m_oFloatList.GetValue("f", 0), 7.0f);
    EXPECT_EQ(oInfo->m_oStringList.GetValue("s", ""), "ok");
}

TEST(InfoDecodeTest, Float64BeyondFloatRangeReadsAsInfinity) {
    // Both values have the largest magnitude a double can hold, far beyond a float; the second
    // differs from the first only in the sign bit.
    const Bytes oUser = Msg({0x95}) + Stamp() +
                        Msg({0x80, 0x80, 0x82, 0xa1, "a",  0xcb, 0x7f, 0xef, 0xff, 0xff, 0xff, 0xff, 0xff,
                             0xff, 0xa1, "b",  0xcb, 0xff, 0xef, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x80});
    std::optional<CUserInfo> oInfo = CInfoCodec::Deserialize<CUserInfo>(oUser);
    ASSERT_TRUE(oInfo.has_value());
    EXPECT_EQ(oInfo->m_oFloatList.GetValue("a", 0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(oInfo->m_oFloatList.GetValue("b", 0), -std::numeric_limits<float>::infinity());
}

TEST(InfoDecodeTest, ExtraElementsAreSkippedAndDisappearAtTheNextSave) {
    CUserInfo oInfo;
    oInfo.SetNumCoins(3);
    const Bytes oPlain = CInfoCodec::Serialize(&oInfo);
    // The header goes from five to seven elements and two are appended: the array [1, {"x": []}]
    // and the text "end". The first is nested, so skipping it means walking through everything
    // inside it.
    Bytes oLonger = oPlain;
    oLonger[0] = 0x97;
    oLonger = oLonger + Msg({0x92, 0x01, 0x81, 0xa1, "x", 0x90, 0xa3, "end"});

    std::optional<CUserInfo> oRead = CInfoCodec::Deserialize<CUserInfo>(oLonger);
    ASSERT_TRUE(oRead.has_value());
    EXPECT_EQ(oRead->NumCoins(), 3);
    // The extra elements are not kept anywhere, so the next save gives the plain record again.
    EXPECT_EQ(CInfoCodec::Serialize(&*oRead), oPlain);
}

TEST(InfoDecodeTest, BytesAfterTheFirstValueAreIgnored) {
    CUserInfo oInfo;
    oInfo.SetBestScore(40);
    // The byte 0xc1 is an error when it is read as a value, so this also shows that the reader
    // stops after the first one.
    EXPECT_EQ(CInfoCodec::Deserialize<CUserInfo>(CInfoCodec::Serialize(&oInfo) + Msg({0xc1, 0xff, 0x00}))
                  ->BestScore(),
              40);
}

// An array with no elements is still a record, unlike nil, which is none. Each missing element
// takes its default.
TEST(InfoDecodeTest, EmptyArrayGivesAnAbsentStampAndEmptyMaps) {
    std::optional<CUserInfo> oInfo = CInfoCodec::Deserialize<CUserInfo>(Msg({0x90}));
    ASSERT_TRUE(oInfo.has_value());
    EXPECT_FALSE(oInfo->m_stVersionInfo.m_oVersion.has_value());
    EXPECT_FALSE(oInfo->m_stVersionInfo.m_oExtraInfoList.has_value());
    EXPECT_TRUE(oInfo->m_oBoolList.empty());
    // The absent stamp is written back as [nil, nil].
    EXPECT_EQ(CInfoCodec::Serialize(&*oInfo), Msg({0x95, 0x92, 0xc0, 0xc0, 0x80, 0x80, 0x80, 0x80}));

    // An app record is stricter: the same empty array, which carries no install time, is refused.
    EXPECT_THROW(CInfoCodec::Deserialize<CAppInfo>(Msg({0x90})), CInfoDecodeError);
}

TEST(InfoDecodeTest, NilMapsAndListsReadAsEmpty) {
    // Six nils stand for the four maps and the two block lists. Only the stamp may not be nil, as
    // the refused inputs below show.
    const Bytes oBoard = Msg({0x97}) + Stamp() + Msg({0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0});
    std::optional<CBoardInfo> oInfo = CInfoCodec::Deserialize<CBoardInfo>(oBoard);
    ASSERT_TRUE(oInfo.has_value());
    EXPECT_TRUE(oInfo->m_oIntList.empty());
    EXPECT_TRUE(oInfo->BlockInfoList.empty());
    EXPECT_TRUE(oInfo->DropBlockInfoList.empty());
}

TEST(InfoDecodeTest, BoardWithOnlyStampAndMapsHasNoBlocksAndPosZero) {
    // Five elements leave out both lists, and the empty float map has no PosX, PosY or PosZ, so
    // the position falls back to zero.
    const Bytes oBoard = Msg({0x95}) + Stamp() + EMPTY_MAPS;
    std::optional<CBoardInfo> oInfo = CInfoCodec::Deserialize<CBoardInfo>(oBoard);
    ASSERT_TRUE(oInfo.has_value());
    EXPECT_TRUE(oInfo->BlockInfoList.empty());
    EXPECT_TRUE(oInfo->DropBlockInfoList.empty());
    EXPECT_EQ(oInfo->Pos, eng::Vec3());
}

TEST(InfoDecodeTest, NilBlockEntriesAreLeftOut) {
    const Bytes oBlock = Msg({0x95}) + Stamp() + Msg({0x80, 0x81, 0xa9, "BlockType", 0x10, 0x80, 0x80});
    // The first list counts three entries, nil, block, nil, and keeps one; the second holds a
    // single nil and ends up empty. List sizes after reading can thus be smaller than the counts
    // in the file.
    const Bytes oBoard =
        Msg({0x97}) + Stamp() + EMPTY_MAPS + Msg({0x93, 0xc0}) + oBlock + Msg({0xc0, 0x91, 0xc0});
    std::optional<CBoardInfo> oInfo = CInfoCodec::Deserialize<CBoardInfo>(oBoard);
    ASSERT_TRUE(oInfo.has_value());
    ASSERT_EQ(oInfo->BlockInfoList.size(), 1u);
    EXPECT_EQ(oInfo->BlockInfoList[0].BlockType(), EBlockType(16));
    EXPECT_TRUE(oInfo->DropBlockInfoList.empty());
}

TEST(InfoDecodeTest, PlayTimesAreAlwaysThree) {
    // Nil gives three zeros, a short list is filled up with zeros, and a fourth time is dropped.
    // The last case also shows integers being taken as floats.
    const std::vector<std::pair<Bytes, std::array<float, 3>>> oCases = {
        {Msg({0xc0}), {0, 0, 0}},
        {Msg({0x91, 0xca, 0x3f, 0x80, 0, 0}), {1, 0, 0}},
        {Msg({0x94, 0x01, 0x02, 0x03, 0x04}), {1, 2, 3}},
    };
    for (const auto& [oTimes, oExpected] : oCases) {
        const Bytes oGame = Msg({0x96}) + Stamp() + EMPTY_MAPS + oTimes;
        EXPECT_EQ(CInfoCodec::Deserialize<CGameInfo>(oGame)->PlayTimes, oExpected);
    }
}

TEST(InfoDecodeTest, NilTextInAStringMapReadsAsEmpty) {
    const Bytes oUser = Msg({0x95}) + Stamp() + Msg({0x80, 0x80, 0x80, 0x81, 0xa1, "s", 0xc0});
    std::optional<CUserInfo> oInfo = CInfoCodec::Deserialize<CUserInfo>(oUser);
    ASSERT_TRUE(oInfo.has_value());
    // The key must survive with an empty text. GetValue with "" as its default could not tell that
    // from a missing key, so the entry itself is looked up.
    const std::string* pText = oInfo->m_oStringList.Find("s");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(*pText, "");
}

TEST(InfoDecodeTest, RefusedInputsThrowTheDecodeError) {
    // The valid beginning of a user record. Cases built on it go wrong in one of the maps, so the
    // message should name that map.
    const Bytes oStart = Msg({0x95}) + Stamp();
    struct STCase {
        const char* m_pName;
        Bytes m_oBytes;
        // Some part of the message that has to appear; the rest of the text is left open.
        const char* m_pMessagePart;
    };
    // The two range cases lie just outside 32 bits: 0x80000000 is 2^31, and the int 64 value is
    // -2147483649. A repeated key is refused even though its second value differs, so neither one
    // wins. The last case claims 4294967295 elements in a five-byte input.
    const std::vector<STCase> oCases = {
        {"empty input", {}, "insufficient bytes"},
        {"truncated record", Msg({0x95, 0x92, 0xa5, "1.0"}), "insufficient bytes"},
        {"reserved byte", Msg({0xc1}), "parse error"},
        {"record is a map", Msg({0x80}), "expected an array"},
        {"nil stamp", Msg({0x95, 0xc0}) + EMPTY_MAPS, "typecode is null, struct not supported"},
        {"stamp is a string", Msg({0x95, 0xa1, "1"}) + EMPTY_MAPS, "version stamp: expected an array"},
        {"version is an integer", Msg({0x95, 0x92, 0x01, 0x80}) + EMPTY_MAPS, "version: expected a string"},
        {"bool map is a list", oStart + Msg({0x90, 0x80, 0x80, 0x80}), "BoolList: expected a map"},
        {"bool map holds an integer", oStart + Msg({0x81, 0xa1, "b", 0x01, 0x80, 0x80, 0x80}),
         "BoolList: expected a bool"},
        {"int map holds a float", oStart + Msg({0x80, 0x81, 0xa1, "i", 0xca, 0, 0, 0, 0, 0x80, 0x80}),
         "IntList: expected an integer"},
        {"int map holds 2^31", oStart + Msg({0x80, 0x81, 0xa1, "i", 0xce, 0x80, 0, 0, 0, 0x80, 0x80}),
         "does not fit 32 bits"},
        {"int map holds -2^31-1",
         oStart +
             Msg({0x80, 0x81, 0xa1, "i", 0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff, 0x80, 0x80}),
         "does not fit 32 bits"},
        {"float map holds a string", oStart + Msg({0x80, 0x80, 0x81, 0xa1, "f", 0xa1, "x", 0x80}),
         "FloatList: expected a float"},
        {"string map holds a bool", oStart + Msg({0x80, 0x80, 0x80, 0x81, 0xa1, "s", 0xc2}),
         "StringList: expected a string"},
        {"integer key", oStart + Msg({0x81, 0x01, 0xc3, 0x80, 0x80, 0x80}), "expected a string key"},
        {"duplicate key", oStart + Msg({0x82, 0xa1, "b", 0xc3, 0xa1, "b", 0xc2, 0x80, 0x80, 0x80}),
         "An item with the same key has already been added. Key: b"},
        {"forged array count", Msg({0xdd, 0xff, 0xff, 0xff, 0xff}), "array size overflow"},
    };
    for (const STCase& stCase : oCases) {
        // Only CInfoDecodeError is caught, so an exception of another type, such as one let
        // through from a JSON library, fails the test too.
        try {
            CInfoCodec::Deserialize<CUserInfo>(stCase.m_oBytes);
            ADD_FAILURE() << stCase.m_pName << ": no error";
        } catch (const CInfoDecodeError& oError) {
            EXPECT_NE(std::string(oError.what()).find(stCase.m_pMessagePart), std::string::npos)
                << stCase.m_pName << ": " << oError.what();
        }
    }
}

// Headers nested inside each other, each claiming a count that alone would fit the input:
// together they claim more elements than the input holds.
Bytes NestedForgedHeaders(std::uint8_t a_nHeader, std::size_t a_nSize) {
    // With a size of 60, each of the eight five-byte headers claims 50 elements, 400 in all. The
    // size must be at least 40, or the resize would cut off headers, and at most 265, because the
    // count is put into a single byte.
    Bytes oBytes;
    for (int i = 0; i < 8; ++i) {
        oBytes = oBytes + Msg({a_nHeader, 0, 0, 0, static_cast<int>(a_nSize - 10)});
    }
    // Nil bytes fill the rest, so the data after the headers is valid and only the counts are
    // wrong.
    oBytes.resize(a_nSize, 0xc0);
    return oBytes;
}

TEST(InfoDecodeTest, CountsTogetherBeyondTheInputAreRefusedBeforeAnyIsReserved) {
    // The reader reserves room for every claimed element up front; claims that no input of
    // this length could fill are refused before that, so memory stays bounded by the input.
    for (std::uint8_t nHeader : {0xdd, 0xdf}) { // array 32, map 32
        try {
            CInfoCodec::Deserialize<CUserInfo>(NestedForgedHeaders(nHeader, 60));
            ADD_FAILURE() << "no error";
        } catch (const CInfoDecodeError& oError) {
            // The whole message is compared: running out of bytes later on would also be an error,
            // but not the early refusal meant here.
            EXPECT_STREQ(oError.what(),
                         "insufficient bytes: the headers claim more elements than the input holds");
        }
    }
}

TEST(InfoDecodeTest, DuplicateKeyIsFoundInLargeMaps) {
    // The count 0x0028 is 40, too many for a one-byte map header.
    Bytes oMap = Msg({0xde, 0x00, 0x28});
    // The keys run from "k00" to "k38", and the last entry repeats "k03", 36 entries after the
    // first one. The two digits keep each key at three bytes, as 0xa3 says.
    for (int i = 0; i < 40; ++i)
        oMap = oMap + Msg({0xa3, fmt::format("k{:02}", i == 39 ? 3 : i), 0xc3});
    const Bytes oUser = Msg({0x95}) + Stamp() + oMap + Msg({0x80, 0x80, 0x80});
    EXPECT_THROW(CInfoCodec::Deserialize<CUserInfo>(oUser), CInfoDecodeError);
}

TEST(InfoDecodeTest, BadBlockInABoardFailsTheBoard) {
    // The one block has nil for its stamp, which no record may have. The error goes up to the
    // board; the block is not just left out as a nil entry would be.
    const Bytes oBoard =
        Msg({0x97}) + Stamp() + EMPTY_MAPS + Msg({0x91, 0x95, 0xc0}) + EMPTY_MAPS + Msg({0x90});
    EXPECT_THROW(CInfoCodec::Deserialize<CBoardInfo>(oBoard), CInfoDecodeError);
    // An empty map in place of the block list is refused as well, although it holds nothing that
    // could be lost.
    const Bytes oNotAList = Msg({0x97}) + Stamp() + EMPTY_MAPS + Msg({0x80, 0x90});
    EXPECT_THROW(CInfoCodec::Deserialize<CBoardInfo>(oNotAList), CInfoDecodeError);
}

TEST(InfoDecodeTest, TaggedRecordWithWrongCountIsAnInvalidUnion) {
    // A tagged record is exactly a key and a body. The count is wrong in each of these, and that
    // is an error even with the known key 1, whereas an unknown key in a proper pair reads as no
    // record.
    for (const Bytes& oBytes : {Msg({0x91, 0x01}), Msg({0x93, 0x01, 0x90, 0x90}), Msg({0x90})}) {
        try {
            CInfoCodec::DeserializeBaseInfo(oBytes);
            ADD_FAILURE() << "no error";
        } catch (const CInfoDecodeError& oError) {
            EXPECT_STREQ(oError.what(), "Invalid Union data was detected. Type:global::CBaseInfo");
        }
    }
}

TEST(InfoDecodeTest, NilWrapperIsTheNilStructError) {
    try {
        // A user record may be nil and then reads as no record, but a wrapper has no such state,
        // so nil has to be an error here.
        CInfoCodec::DeserializeCustomTypeWrapper(Msg({0xc0}));
        ADD_FAILURE() << "no error";
    } catch (const CInfoDecodeError& oError) {
        EXPECT_STREQ(oError.what(), "typecode is null, struct not supported");
    }
}

} // namespace
