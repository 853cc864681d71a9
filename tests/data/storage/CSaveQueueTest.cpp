// The save queue: background writes one at a time per file, the newest text winning, reads
// that see a write still waiting, failures logged on the main thread, and writes in the
// call where there are no threads.
#include "data/storage/CSaveQueue.h"
#include "data/DataTestUtil.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/KDataDefine.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Keeps the jobs until the test runs them, on the test's thread.
class CManualRunner : public eng::TaskRunner {
public:
    explicit CManualRunner(bool a_bHasThreads = true) : m_bHasThreads(a_bHasThreads) {}
    void Run(std::function<void()> a_oJob) override { m_oJobs.push_back(std::move(a_oJob)); }
    bool hasThreads() const override { return m_bHasThreads; }
    void RunAll() {
        while (!m_oJobs.empty()) {
            std::function<void()> oJob = std::move(m_oJobs.front());
            m_oJobs.erase(m_oJobs.begin());
            oJob();
        }
    }
    std::size_t size() const { return m_oJobs.size(); }

private:
    bool m_bHasThreads;
    std::vector<std::function<void()>> m_oJobs;
};

class CSaveQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TaskRunner::SetCurrent(&m_oRunner);
        eng::Log::Subscribe("CSaveQueueTest",
                            [this](std::string_view a_oText, std::string_view, eng::LogType a_eType) {
                                if (a_eType == eng::LogType::Error) m_oErrors.emplace_back(a_oText);
                            });
    }
    void TearDown() override {
        m_oRunner.RunAll();
        eng::Log::Unsubscribe("CSaveQueueTest");
        eng::TaskRunner::SetCurrent(nullptr);
    }

    CManualRunner m_oRunner;
    std::vector<std::pair<std::string, std::string>> m_oWritten; // path, text
    std::function<void(const std::string&)> m_oDuringWrite;
    std::vector<std::string> m_oErrors;
    CSaveQueue m_oQueue{[this](const fs::path& a_oPath, std::string_view a_oText) {
        m_oWritten.emplace_back(a_oPath.generic_string(), std::string(a_oText));
        if (m_oDuringWrite) m_oDuringWrite(std::string(a_oText));
    }};
};

TEST_F(CSaveQueueTest, AsksBeforeTheWriteFoldIntoTheNewest) {
    m_oQueue.Write("d/User", "a");
    m_oQueue.Write("d/User", "b");
    m_oQueue.Write("d/./User", "c"); // the same file
    m_oQueue.Write("d/Game", "g");
    EXPECT_EQ(m_oRunner.size(), 2u); // one job per file
    EXPECT_EQ(m_oQueue.PendingText("d/User"), "c");
    EXPECT_TRUE(m_oWritten.empty());

    m_oRunner.RunAll();
    EXPECT_EQ(m_oWritten,
              (std::vector<std::pair<std::string, std::string>>{{"d/User", "c"}, {"d/Game", "g"}}));
    EXPECT_FALSE(m_oQueue.PendingText("d/User").has_value());
}

TEST_F(CSaveQueueTest, AnAskDuringAWriteIsWrittenAfterItByTheSameWorker) {
    m_oDuringWrite = [this](const std::string& a_oText) {
        if (a_oText != "a") return;
        EXPECT_EQ(m_oQueue.PendingText("User"), "a"); // being written
        m_oQueue.Write("User", "b");
        m_oQueue.Write("User", "c");
        EXPECT_EQ(m_oQueue.PendingText("User"), "c");
        EXPECT_EQ(m_oRunner.size(), 0u); // no second writer of the file
    };
    m_oQueue.Write("User", "a");
    m_oRunner.RunAll();
    EXPECT_EQ(m_oWritten, (std::vector<std::pair<std::string, std::string>>{{"User", "a"}, {"User", "c"}}));
}

TEST_F(CSaveQueueTest, FailedBackgroundWritesAreLoggedOnceOnTheMainThread) {
    int nNotices = 0;
    CSaveQueue oQueue([](const fs::path&, std::string_view) { throw std::runtime_error("disk full"); },
                      [&] { ++nNotices; });
    oQueue.Write("User", "a");
    EXPECT_NO_THROW(m_oRunner.RunAll());
    EXPECT_EQ(nNotices, 1);
    EXPECT_TRUE(m_oErrors.empty()); // not from the worker
    oQueue.Flush();
    ASSERT_EQ(m_oErrors.size(), 1u);
    EXPECT_NE(m_oErrors[0].find("a save failed: disk full"), std::string::npos) << m_oErrors[0];
    oQueue.ReportFailures();
    EXPECT_EQ(m_oErrors.size(), 1u);
}

TEST_F(CSaveQueueTest, WithoutThreadsTheWriteIsDoneInTheCallAndItsErrorThrown) {
    CManualRunner oNoThreads(false);
    eng::TaskRunner::SetCurrent(&oNoThreads);
    m_oQueue.Write("User", "a");
    EXPECT_EQ(m_oWritten.size(), 1u);
    EXPECT_EQ(oNoThreads.size(), 0u);
    CSaveQueue oFailing([](const fs::path&, std::string_view) { throw std::runtime_error("disk full"); });
    EXPECT_THROW(oFailing.Write("User", "b"), std::runtime_error);
    eng::TaskRunner::SetCurrent(&m_oRunner);
}

// Real threads: many saves of one file while a slow write runs; one writer at a time, the
// last text on the disk once the quit path has flushed.
TEST(CSaveQueueThreadTest, OneWriterPerFileAndTheNewestTextLast) {
    std::atomic<int> nWriting = 0;
    std::atomic<int> nMostAtOnce = 0;
    std::string oLast;
    CSaveQueue oQueue([&](const fs::path&, std::string_view a_oText) {
        nMostAtOnce = std::max(nMostAtOnce.load(), ++nWriting);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        oLast = a_oText;
        --nWriting;
    });
    for (int i = 0; i <= 200; ++i)
        oQueue.Write("User", std::to_string(i));
    oQueue.Flush();
    EXPECT_EQ(nMostAtOnce, 1);
    EXPECT_EQ(oLast, "200");
    EXPECT_FALSE(oQueue.PendingText("User").has_value());
}

// A storage read of a file whose save waits sees the saved record, before any byte is on
// the disk.
TEST_F(CSaveQueueTest, ALoadSeesTheSaveStillWaiting) {
    TempDir oDir;
    eng::Application::SetPersistentDataPath(oDir.Path().string());
    {
        eng::Engine oEngine;
        CUserInfoStorage* pStorage = CUserInfoStorage::Instance();
        const std::string oPath = KDefine::B_DATA_PATH_USER_INFO();
        pStorage->UserInfo().SetNumCoins(7);
        pStorage->SaveUserInfo(oPath);
        pStorage->Reset();
        pStorage->LoadUserInfo(oPath);
        EXPECT_EQ(pStorage->UserInfo().NumCoins(), 7);
        EXPECT_FALSE(fs::exists(oPath));

        m_oRunner.RunAll();
        EXPECT_TRUE(fs::exists(oPath));
        pStorage->Reset();
        pStorage->LoadUserInfo(oPath);
        EXPECT_EQ(pStorage->UserInfo().NumCoins(), 7);
    }
    eng::Application::SetPersistentDataPath("");
}

} // namespace
