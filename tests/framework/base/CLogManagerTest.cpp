/*
 * Tests that the log manager turns errors and exceptions into entries in Log.txt and keeps what
 * the file held before. Messages travel from Func or eng::Log through the manager's subscription
 * to the file, which the tests then read back from disk. The manager picks up the data folder and
 * any earlier text when it is created, so both must be in place before the first Create or
 * Instance call.
 */
#include "framework/FrameworkFixture.h"

#include "engine/core/Application.h"
#include "foundation/Func.h"
#include "framework/base/CLogManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class CLogManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and neighbouring tests out of each
        // other's folders.
        m_oDir = fs::temp_directory_path() /
                 fs::path("kestrova_log_" + std::to_string(::getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oDir);
        eng::Application::SetPersistentDataPath(m_oDir.string());
        eng::Log::SetQuiet(true);
    }
    void TearDown() override {
        eng::Log::SetQuiet(false);
        fs::remove_all(m_oDir);
    }
    std::string ReadLog() const {
        // A missing file simply reads as an empty string; binary mode keeps line ends as written.
        std::ifstream in(m_oDir / "Kestrova" / "Log.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Expects an entry with a stamp line: in "[t]\nLog" the marker is found at 2, and skipping its
    // two characters leaves "Log".
    static std::string Body(const std::string& a_oEntry) {
        // The part after the time stamp line.
        return a_oEntry.substr(a_oEntry.find("]\n") + 2);
    }
    fs::path m_oDir;
};

TEST_F(CLogManagerTest, EveryErrorIsAppendedAsAnEntryAndWarningsAreNot) {
    CLogManager::Create();
    Func::ShowLogError("lost {0}", 1);
    Func::ShowLogWarning("only a warning");
    eng::Log::Info("only info");
    Func::ShowLogError("lost {0}", 1);
    const std::string log = ReadLog();
    const std::string entry = "LogType: Error\nCondition: <color=#FF0000FF>lost 1</color>\nStackTrace:\n"
                              "==============================\n\n";
    // The search from 1 skips the opening bracket of the first entry, so the next one found must
    // also be the last. With a single entry the two results would differ.
    ASSERT_EQ(log.rfind('['), log.find('[', 1)); // two entries
    EXPECT_EQ(log[0], '[');
    const std::size_t second = log.find('[', 1);
    EXPECT_EQ(Body(log.substr(0, second)), entry);
    EXPECT_EQ(Body(log.substr(second)), entry);
    EXPECT_EQ(log.find("warning"), std::string::npos);
}

TEST_F(CLogManagerTest, EarlierFileContentIsKeptAndDestructionUnsubscribes) {
    fs::create_directories(m_oDir / "Kestrova");
    std::ofstream(m_oDir / "Kestrova" / "Log.txt") << "earlier\n";
    CLogManager* manager = CLogManager::Instance();
    EXPECT_EQ(manager->m_oStringBuilder, "earlier\n");
    eng::Log::Write("crash", eng::LogType::Exception);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(ReadLog().rfind("earlier\n[", 0), 0u);
    EXPECT_NE(ReadLog().find("LogType: Exception\nCondition: crash\n"), std::string::npos);

    eng::Destroy(manager->gameObject());
    // The destruction takes effect in this step; until then the manager could still be subscribed.
    Step();
    const std::string before = ReadLog();
    Func::ShowLogError("after");
    EXPECT_EQ(ReadLog(), before);
}

// The file is replaced as a whole, never rewritten in place: a second name for the old file
// keeps the old text, so a run killed while writing cannot leave a cut log behind.
TEST_F(CLogManagerTest, EachWriteReplacesTheFileAsAWhole) {
    const fs::path path = m_oDir / "Kestrova" / "Log.txt";
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "earlier\n";
    fs::create_hard_link(path, m_oDir / "Kestrova" / "old-name");
    CLogManager::Create();
    Func::ShowLogError("new");

    std::ifstream old(m_oDir / "Kestrova" / "old-name", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "earlier\n");
    EXPECT_NE(ReadLog().find("new"), std::string::npos);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted. The exact list also shows that no
    // temporary file stays behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Log.txt", "old-name"}));
}

TEST(CLogManagerTrimTest, DropsTheOldestCharacters) {
    std::string text = "0123456789";
    // Ten characters with a limit of 4 lose the first six; the second call has 4 characters under
    // a limit of 10 and changes nothing.
    CLogManager::TrimToMaxLength(text, 4);
    EXPECT_EQ(text, "6789");
    CLogManager::TrimToMaxLength(text, 10);
    EXPECT_EQ(text, "6789");
}

} // namespace
