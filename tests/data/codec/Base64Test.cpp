// The Base64 text of the save files.
#include "data/DataTestUtil.h"
#include "data/codec/CBase64.h"
#include "data/storage/CSaveFileError.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Test, EncodesTheStandardAlphabetWithPadding) {
    // The lengths cover each remainder of three bytes: one left over gives two characters and
    // "==", two give three and "=". The last case splits into the 6-bit values 62, 63, 62, 63 and
    // so reaches "+" and "/".
    const std::vector<std::pair<std::string_view, std::string_view>> oCases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [oPlain, oText] : oCases) {
        EXPECT_EQ(CBase64::Encode(ToBytes(oPlain)), oText);
        EXPECT_EQ(CBase64::Decode(oText), ToBytes(oPlain)) << oText;
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    Bytes oBytes;
    for (int i = 0; i < 256; ++i)
        oBytes.push_back(static_cast<std::uint8_t>(i));
    // Seven lengths in a row meet each padding form at least twice; only the full 256 includes the
    // byte 0xff.
    for (std::size_t nLength = 250; nLength <= 256; ++nLength) {
        Bytes oPart(oBytes.begin(), oBytes.begin() + nLength);
        EXPECT_EQ(CBase64::Decode(CBase64::Encode(oPart)), oPart);
    }
}

TEST(Base64Test, SpacesTabsAndLineBreaksAreIgnored) {
    EXPECT_EQ(CBase64::Decode("Zm9v\r\nYmFy\n"), ToBytes("foobar"));
    // White space may stand anywhere, even between the two padding signs.
    EXPECT_EQ(CBase64::Decode(" Zm 9v\tYg=\n= "), ToBytes("foob"));
    EXPECT_EQ(CBase64::Decode(" \n"), Bytes());
}

TEST(Base64Test, RefusesTextOutsideTheAlphabetOrWithWrongLengthOrPadding) {
    // Among these are padding that is too short or too long, data after padding, the "-" and "_"
    // of the URL alphabet, and a vertical tab, which is not among the ignored spaces. The last
    // text needs its length given, because a plain literal would end at the zero byte.
    for (std::string_view oText : std::initializer_list<std::string_view>{
             "Zm9*", "Zm9", "Z===", "Zm=v", "Zg=", "Zg==Zg==", "Zm9v\xc3\xa9", "Zm9v-_==", "=Zm9", "Zm9v\v",
             "Zm9v====", std::string_view("Zm\0v", 4)}) {
        EXPECT_THROW(CBase64::Decode(oText), CSaveFileError) << oText;
    }
}

} // namespace
