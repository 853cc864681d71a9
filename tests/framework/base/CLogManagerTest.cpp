#include "framework/FrameworkFixture.h"

#include "data/DataTestUtil.h"
#include "engine/base/Tasks.h"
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
        m_oDir = fs::temp_directory_path() /
                 fs::path("kestrova_log_" + std::to_string(::getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oDir);
        eng::Application::SetPersistentDataPath(m_oDir.string());
        eng::Log::SetQuiet(true);
    }
    void TearDown() override {
        eng::TaskRunner::SetCurrent(nullptr);
        CLogFile::WaitForAll(); // before the folder goes
        eng::Log::SetQuiet(false);
        fs::remove_all(m_oDir);
    }
    std::string ReadLog() const {
        CLogFile::WaitForAll();
        std::ifstream in(m_oDir / "Kestrova" / "Log.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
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
    EXPECT_EQ(manager->Text(), "earlier\n");
    eng::Log::Write("crash", eng::LogType::Exception);
    EXPECT_EQ(ReadLog().rfind("earlier\n[", 0), 0u);
    EXPECT_NE(ReadLog().find("LogType: Exception\nCondition: crash\n"), std::string::npos);

    eng::Destroy(manager->gameObject());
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

// The frame never writes the log: an entry reaches the file through the task runner's
// job, here one that runs only when the test says so, as a build without threads does.
TEST_F(CLogManagerTest, AnErrorIsWrittenByAJobNeverInTheCall) {
    eng::QueuedTaskRunner runner;
    eng::TaskRunner::SetCurrent(&runner);
    CLogManager::Create();
    Func::ShowLogError("later");
    EXPECT_FALSE(fs::exists(m_oDir / "Kestrova" / "Log.txt"));
    runner.RunPending();
    EXPECT_NE(ReadLog().find("later"), std::string::npos);
    Func::ShowLogError("at the end");
    CLogFile::WaitForAll(); // the end of a run writes what is left without the runner
    EXPECT_NE(ReadLog().find("at the end"), std::string::npos);
    eng::TaskRunner::SetCurrent(nullptr);
}

// A start reads nothing of an earlier log, however large: the first entry's job reads
// its tail (CLogFileTest), so what it finds then is what the log goes on from.
TEST_F(CLogManagerTest, TheStartReadsNothingOfTheEarlierLog) {
    const fs::path path = m_oDir / "Kestrova" / "Log.txt";
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "at the start\n";
    CLogManager::Create();
    std::ofstream(path) << "before the first entry\n";
    Func::ShowLogError("first");
    EXPECT_EQ(ReadLog().rfind("before the first entry\n[", 0), 0u) << ReadLog();
}

TEST(CLogFileTest, TheFirstEntryFollowsTheEarlierTailAndTheTextKeepsToItsCap) {
    TempDir dir;
    const fs::path path = dir.Path() / "Log.txt";
    std::ofstream(path) << "0123456789";
    CLogFile log(path, 6);
    log.Append("ab");
    EXPECT_EQ(log.Text(), "6789ab");
    log.Append("cdefgh");
    log.Append("i");
    EXPECT_EQ(log.Text(), "defghi");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "defghi");

    // A tail read from the end of a file larger than the cap, or from nothing.
    std::ofstream(path) << "0123456789";
    EXPECT_EQ(CLogFile::ReadTail(path, 3), "789");
    EXPECT_EQ(CLogFile::ReadTail(path, 100), "0123456789");
    EXPECT_EQ(CLogFile::ReadTail(dir.Path() / "none", 3), "");
    EXPECT_EQ(CLogFile::ReadTail(dir.Path(), 3), "");
}

} // namespace
