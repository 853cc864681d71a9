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
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>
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

// A disk that fails some writes: the failures of the listed paths, with their errno.
std::function<void(const fs::path&, std::string_view)> FailingWriter(std::map<std::string, int>& a_oFailing,
                                                                     std::vector<std::string>& a_oWritten) {
    return [&](const fs::path& a_oPath, std::string_view a_oText) {
        if (auto oIter = a_oFailing.find(a_oPath.string()); oIter != a_oFailing.end())
            throw std::system_error(oIter->second, std::generic_category(),
                                    "cannot write " + a_oPath.string());
        a_oWritten.push_back(a_oPath.string() + "=" + std::string(a_oText));
    };
}

TEST_F(CSaveQueueTest, FailedWritesAreLoggedOncePerKindAndAlertOnce) {
    std::map<std::string, int> oFailing = {{"User", EROFS}, {"Game", EROFS}, {"Board", ENOSPC}};
    std::vector<std::string> oWritten;
    int nNotices = 0;
    int nAlerts = 0;
    CSaveQueue oQueue(FailingWriter(oFailing, oWritten), [&] { ++nNotices; });
    oQueue.SetAlert([&] { ++nAlerts; });
    for (int i = 0; i < 3; ++i) { // three rests of a game on a read-only disk that is also full
        for (const char* pName : {"User", "Game", "Board"})
            oQueue.Write(pName, std::to_string(i));
        EXPECT_NO_THROW(m_oRunner.RunAll());
        if (i == 0) {
            EXPECT_TRUE(m_oErrors.empty()); // not from the worker
        }
        oQueue.ReportFailures();
    }
    EXPECT_EQ(nNotices, 9);
    EXPECT_EQ(nAlerts, 1);
    EXPECT_FALSE(oQueue.Flush());
    ASSERT_EQ(m_oErrors.size(), 2u);
    EXPECT_NE(m_oErrors[0].find("a save failed: cannot write User: Read-only file system"), std::string::npos)
        << m_oErrors[0];
    EXPECT_NE(m_oErrors[1].find("No space left on device"), std::string::npos) << m_oErrors[1];
    EXPECT_EQ(oQueue.FailureKinds(),
              (std::vector<std::string>{"Read-only file system", "No space left on device"}));
    EXPECT_EQ(nAlerts, 1);
    EXPECT_TRUE(oWritten.empty());
}

TEST_F(CSaveQueueTest, AFailedWriteIsKeptSeenByReadsAndAskedAgainWithTheNextSave) {
    std::map<std::string, int> oFailing = {{"App", EROFS}};
    std::vector<std::string> oWritten;
    CSaveQueue oQueue(FailingWriter(oFailing, oWritten));
    oQueue.Write("App", "a");
    m_oRunner.RunAll();
    EXPECT_EQ(oQueue.PendingText("App"), "a");
    EXPECT_TRUE(oQueue.IsFailing());
    oQueue.Wait("App"); // a failed write does not hold a reader

    oFailing.clear(); // the disk is back: the next save of any file writes the kept text too
    oQueue.Write("User", "u");
    EXPECT_TRUE(oQueue.IsFailing()); // until the kept text lands
    m_oRunner.RunAll();
    EXPECT_EQ(oWritten, (std::vector<std::string>{"App=a", "User=u"}));
    EXPECT_FALSE(oQueue.IsFailing());
    EXPECT_FALSE(oQueue.PendingText("App").has_value());
    EXPECT_TRUE(oQueue.Flush());

    // A newer text of a failing file replaces the kept one; the quit's flush asks it again.
    oFailing = {{"App", ENOSPC}};
    oQueue.Write("App", "b");
    m_oRunner.RunAll();
    oFailing.clear();
    EXPECT_FALSE(oQueue.Flush()); // reports the failure of "b", then "b" lands
    EXPECT_EQ(oWritten.back(), "App=b");
    EXPECT_FALSE(oQueue.IsFailing());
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

// The main thread holds the scheduler's lock while it reports the failures; the worker's
// notice takes that lock. Told with the queue's lock held, the notice would wait for the
// main thread, which waits for the queue: the notice must get the lock at once.
TEST(CSaveQueueThreadTest, TheFailureNoticeIsToldWithoutTheQueuesLock) {
    std::timed_mutex oSchedulerLock;
    std::atomic<bool> bIsInNotice = false;
    std::atomic<int> nNoticesBlocked = 0;
    CSaveQueue oQueue([](const fs::path&,
                         std::string_view) { throw std::system_error(EROFS, std::generic_category(), "w"); },
                      [&] {
                          bIsInNotice = true;
                          if (oSchedulerLock.try_lock_for(std::chrono::seconds(3)))
                              oSchedulerLock.unlock();
                          else
                              ++nNoticesBlocked;
                      });
    eng::Log::SetQuiet(true);
    {
        std::unique_lock oHeld(oSchedulerLock); // the late update's pass
        oQueue.Write("User", "a");
        for (int i = 0; i < 500 && !bIsInNotice; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(bIsInNotice);
        oQueue.ReportFailures();
    }
    oQueue.Flush();
    eng::Log::SetQuiet(false);
    EXPECT_EQ(nNoticesBlocked, 0);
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
