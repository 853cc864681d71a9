/*
 * Feeds marked-up strings to the rich text parser and checks the plain text and the styled runs it
 * returns. One group covers single tags and text that merely looks like a tag; the other follows
 * nested tags through their runs.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* source;
    const char* plain;
    // Zero when no colour or size tag took effect; otherwise the untagged stretches count as runs
    // too.
    std::size_t runs;
};

class RichTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTest, StripsTheTagsItKnows) {
    std::string plain;
    std::vector<eng::TextRun> runs;
    eng::ParseRichText(GetParam().source, eng::Color::White(), 10, plain, runs);
    EXPECT_EQ(plain, GetParam().plain);
    EXPECT_EQ(runs.size(), GetParam().runs);
}

// "Best" and " 96" make two runs. Bold and italic tags are removed without creating a run. A tag
// that is unfinished, unmatched or has an unusable value stays in the text as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(Case{"plain", "plain", 0}, Case{"<size=50>Best</size> 96", "Best 96", 2},
                      Case{"<color=#00FF00>a</color>b<color=#00FF0080>c</color>", "abc", 3},
                      Case{"<b>bold</b> <i>it</i>", "bold it", 0}, Case{"1 < 2 > 0", "1 < 2 > 0", 0},
                      Case{"<color=red>x</color>", "<color=red>x</color>", 0}, // names are not colours
                      Case{"</size>x", "</size>x", 0}, Case{"<size=0>x</size>", "<size=0>x</size>", 0},
                      Case{"open <size=12", "open <size=12", 0}));

TEST(RichTextNesting, InnerTagsWinAndOuterOnesResume) {
    std::string plain;
    std::vector<eng::TextRun> runs;
    eng::ParseRichText("<color=#FF0000>r<size=30>R<color=#0000FFFF>B</color>R</size>r</color>w",
                       eng::Color::White(), 10, plain, runs);
    EXPECT_EQ(plain, "rRBRrw");
    // Closing a tag restores what was in force outside it: r is red at 10, R red at 30, B blue at
    // 30, R red at 30, r red at 10, and w white.
    ASSERT_EQ(runs.size(), 6u);
    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    EXPECT_EQ(runs[0].color, red);
    EXPECT_EQ(runs[0].size, 10);
    EXPECT_EQ(runs[1].size, 30);
    EXPECT_EQ(runs[2].color, blue);
    EXPECT_EQ(runs[2].size, 30);
    EXPECT_EQ(runs[3].color, red);
    EXPECT_EQ(runs[4].size, 10);
    EXPECT_EQ(runs[5].color, eng::Color::White());
    EXPECT_EQ(runs[5].begin, 5u);
}

} // namespace
