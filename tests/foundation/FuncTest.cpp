/*
 * Checks the static helpers in Func: platform queries, stable sorting, coloured logging and mail
 * links. The platform, the log subscriber and the URL opener are engine-wide state, so tests that
 * change them put them back afterwards. Log and mail output is caught through the engine's own
 * hooks, which lets the results be compared as exact strings without starting a mail program.
 */
#include "foundation/Func.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct PlatformCase {
    eng::RuntimePlatform m_ePlatform;
    bool m_bIsDesktop;
    bool m_bIsStandalone;
    bool m_bIsMobile;
};

class FuncPlatformTest : public ::testing::TestWithParam<PlatformCase> {
protected:
    // The platform is static and outlives the fixture, so the last parameter's value would
    // otherwise leak into later tests.
    void TearDown() override { eng::Application::SetPlatform(eng::RuntimePlatform::LinuxPlayer); }
};

TEST_P(FuncPlatformTest, PlatformTestsFollowTheRuntimePlatform) {
    const PlatformCase& c = GetParam();
    eng::Application::SetPlatform(c.m_ePlatform);
    EXPECT_EQ(Func::IsDesktopPlatform(), c.m_bIsDesktop);
    EXPECT_EQ(Func::IsStandalonePlatform(), c.m_bIsStandalone);
    EXPECT_EQ(Func::IsMobilePlatform(), c.m_bIsMobile);
    EXPECT_FALSE(Func::IsEditorPlatform());
    EXPECT_FALSE(Func::IsConsolePlatform());
    EXPECT_FALSE(Func::IsHandheldConsolePlatform());
    EXPECT_TRUE(Func::IsSupportHapticFeedback());
}

// WebGL is neither desktop nor mobile, which shows that one query is not just the negation of the
// other.
INSTANTIATE_TEST_SUITE_P(Platforms, FuncPlatformTest,
                         ::testing::Values(PlatformCase{eng::RuntimePlatform::LinuxPlayer, true, true, false},
                                           PlatformCase{eng::RuntimePlatform::Android, false, false, true},
                                           PlatformCase{eng::RuntimePlatform::WebGL, false, false, false}));

struct Block {
    float m_fHeight;
    int m_nTag;
};

int CompareHeight(const Block& a_oLhs, const Block& a_oRhs) {
    return a_oLhs.m_fHeight < a_oRhs.m_fHeight ? -1 : (a_oLhs.m_fHeight > a_oRhs.m_fHeight ? 1 : 0);
}

TEST(FuncSortTest, StableSortKeepsEqualHeightsInTheirEarlierOrder) {
    // By height the tags group as 0: 3, 6; 1: 1, 4; 2: 0, 2, 5, and inside a group they must keep
    // rising.
    std::vector<Block> blocks = {{2, 0}, {1, 1}, {2, 2}, {0, 3}, {1, 4}, {2, 5}, {0, 6}};
    Func::StableSort(blocks, CompareHeight);
    std::vector<int> tags;
    for (const Block& b : blocks)
        tags.push_back(b.m_nTag);
    EXPECT_EQ(tags, (std::vector<int>{3, 6, 1, 4, 0, 2, 5}));
}

TEST(FuncSortTest, StableSortMatchesTheStandardStableSortOnRandomLists) {
    std::mt19937 random(7);
    for (int size : {0, 1, 2, 3, 17, 64, 257}) {
        std::vector<Block> blocks;
        // Five possible heights force ties from size 17 on, and the tag is the original index, so
        // one swapped pair of equals shows up.
        for (int i = 0; i < size; ++i)
            blocks.push_back({static_cast<float>(random() % 5), i});
        std::vector<Block> expected = blocks;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Block& a, const Block& b) { return CompareHeight(a, b) < 0; });
        Func::StableSort(blocks, CompareHeight);
        for (int i = 0; i < size; ++i)
            ASSERT_EQ(blocks[i].m_nTag, expected[i].m_nTag) << "size " << size << " index " << i;
    }
}

class FuncLogTest : public ::testing::Test {
protected:
    struct Entry {
        std::string m_oText;
        eng::LogType m_eType;
    };
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Subscribe("FuncLogTest",
                            [this](std::string_view a_oText, std::string_view, eng::LogType a_eType) {
                                m_oEntries.push_back({std::string(a_oText), a_eType});
                            });
    }
    void TearDown() override {
        // The subscriber captures this fixture, so it must be gone before the fixture is
        // destroyed.
        eng::Log::Unsubscribe("FuncLogTest");
        eng::Log::SetQuiet(false);
    }
    std::vector<Entry> m_oEntries;
};

TEST_F(FuncLogTest, WarningsAndErrorsAreFormattedAndWrappedInTheirColours) {
    Func::ShowLogWarning("{0} of {1}", 3, "five");
    Func::ShowLogError("code {0}", 42);
    Func::ShowLogError(eng::Color(0, 0, 1, 1), "blue {0}", 'x');
    ASSERT_EQ(m_oEntries.size(), 3u);
    EXPECT_EQ(m_oEntries[0].m_oText, "<color=#FFA500FF>3 of five</color>");
    EXPECT_EQ(m_oEntries[0].m_eType, eng::LogType::Warning);
    EXPECT_EQ(m_oEntries[1].m_oText, "<color=#FF0000FF>code 42</color>");
    EXPECT_EQ(m_oEntries[1].m_eType, eng::LogType::Error);
    EXPECT_EQ(m_oEntries[2].m_oText, "<color=#0000FFFF>blue x</color>");
}

TEST_F(FuncLogTest, ShowLogWritesOnlyWithAColour) {
    // Without a colour argument neither ShowLog nor a failed Assert produces an entry; the single
    // entry checked below comes from the coloured call.
    Func::ShowLog("silent {0}", 1);
    Func::Assert(false, "silent too");
    Func::ShowLog(KDefine::B_LOG_COLOR_SETUP, "setup {0}", 1);
    ASSERT_EQ(m_oEntries.size(), 1u);
    EXPECT_EQ(m_oEntries[0].m_oText, "<color=#0000FFFF>setup 1</color>");
    EXPECT_EQ(m_oEntries[0].m_eType, eng::LogType::Log);
}

TEST_F(FuncLogTest, AMalformedFormatIsLoggedAsItIs) {
    // The placeholder is never closed, so the argument is dropped, yet the raw text still gets its
    // colour tag.
    Func::ShowLogError("broken {0", 1);
    ASSERT_EQ(m_oEntries.size(), 1u);
    EXPECT_EQ(m_oEntries[0].m_oText, "<color=#FF0000FF>broken {0</color>");
}

TEST(FuncMailTest, SendMailEscapesSubjectAndBodyAsURIData) {
    std::string opened;
    eng::Application::SetUrlOpener([&](const std::string& a_oUrl) { opened = a_oUrl; });
    // Escaping works on UTF-8 bytes: C3 A9 becomes %C3%A9 and a space becomes %20 rather than a
    // plus, while ~_.- stay as they are and the address keeps its @.
    Func::SendMail("help@kestrova.example", "Hi & bye?", "a b\n\xC3\xA9~_.-");
    // The opener refers to a local string, so it is removed before that string goes out of scope.
    eng::Application::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, "mailto:help@kestrova.example?subject=Hi%20%26%20bye%3F&body=a%20b%0A%C3%A9~_.-");
}

} // namespace
