#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace eng;

// The characters of a string in display order, left to right, as the line's runs would
// be placed (one run per character).
std::string Visual(const std::string& logical) {
    std::vector<CodePoint> cps;
    DecodeUtf8(logical, cps);
    std::vector<BidiClass> types;
    for (auto& cp : cps)
        types.push_back(BidiClassOf(cp.c));
    std::vector<std::uint8_t> levels;
    ResolveLevels(types, ParagraphLevel(types), levels);
    std::vector<int> order;
    VisualOrder(levels, order);
    std::string out;
    for (int i : order)
        AppendUtf8(cps[i].c, out);
    return out;
}

struct BidiCase {
    const char* logical;
    const char* visual;
};

class BidiOrder : public ::testing::TestWithParam<BidiCase> {};

TEST_P(BidiOrder, MatchesDisplayOrder) {
    EXPECT_EQ(Visual(GetParam().logical), GetParam().visual);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BidiOrder,
    ::testing::Values(
        // Left-to-right paragraphs keep their order; an embedded right-to-left word turns.
        BidiCase{"abc def", "abc def"}, BidiCase{"abc \u05D0\u05D1\u05D2 def", "abc \u05D2\u05D1\u05D0 def"},
        // Right-to-left paragraphs run right to left, whole line.
        BidiCase{"\u05D0\u05D1 \u05D2\u05D3", "\u05D3\u05D2 \u05D1\u05D0"},
        // Numbers inside keep their own order, decimal points and signs included.
        BidiCase{"\u05D0 123", "123 \u05D0"}, BidiCase{"\u05D0 1.5", "1.5 \u05D0"},
        BidiCase{"\u05D0 -12%", "12%- \u05D0"},
        // Digits after an Arabic letter are Arabic numbers: still left to right.
        BidiCase{"\u0627 12", "12 \u0627"},
        // Latin words inside an Arabic line stay in reading order; the trailing
        // punctuation goes to the line's end (its left).
        BidiCase{"\u0627 abc def!", "!abc def \u0627"}));

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string want;
    };
    const Case cases[] = {
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF", U"\uFFFD"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong '/'
        {"\xE2\x82", U"\uFFFD\uFFFD"},                     // cut short
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const auto& c : cases) {
        std::vector<CodePoint> cps;
        DecodeUtf8(c.bytes, cps);
        std::u32string got;
        for (auto& cp : cps)
            got += cp.c;
        EXPECT_EQ(got, c.want) << c.bytes;
        std::string round;
        for (auto& cp : cps)
            AppendUtf8(cp.c, round);
        if (c.want.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(round, c.bytes);
        }
    }
}

} // namespace
