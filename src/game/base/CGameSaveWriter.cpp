/*
 * Writes save files on a background job so that callers do not wait for the disk. Write puts the
 * bytes in a pending list keyed by path and starts Drain if no job is running; Drain takes out
 * entries one by one until the list stays empty or Flush asks it to stop. The mutex guards the
 * list and both flags, m_oWork wakes the job and m_oIdle wakes Flush.
 */
#include "game/base/CGameSaveWriter.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/FuncFile.h"
#include "engine/base/Tasks.h"
#include "foundation/Func.h"
#include "framework/schedule/CScheduleManager.h"

#include <chrono>
#include <utility>

CGameSaveWriter& CGameSaveWriter::Instance() {
    static CGameSaveWriter writer;
    return writer;
}

namespace {
// How long the job waits for more saves before it ends: a game saves every few seconds, so
// the job seldom ends (and no thread is started and joined on the frame per save).
constexpr auto kIdleTimeout = std::chrono::seconds(5);
} // namespace

void CGameSaveWriter::Write(const std::string& a_oFilepath, Bytes a_oBytes) {
    std::lock_guard<std::mutex> lock(m_oMutex);
    // A newer save replaces one still waiting for the same path: three quick saves leave only the
    // third to be written.
    m_oPendingList[a_oFilepath] = std::move(a_oBytes);
    // Cancels an earlier Flush's request, so the job waits for more work again.
    m_bIsStopping = false;
    if (m_bIsRunning) {
        m_oWork.notify_one();
        return;
    }
    // Set under the lock before the job starts, so that another Write cannot start a second one; a
    // single job also keeps writes to one path in order.
    m_bIsRunning = true;
    eng::TaskRunner::Current().Run([this] { Drain(); });
}

void CGameSaveWriter::Flush() {
    std::unique_lock<std::mutex> lock(m_oMutex);
    // Stopping only ends the idle wait: Drain still writes everything pending before it clears
    // m_bIsRunning. Calling this from the job itself would wait forever.
    m_bIsStopping = true;
    m_oWork.notify_one();
    m_oIdle.wait(lock, [this] { return !m_bIsRunning; });
}

bool CGameSaveWriter::IsBusy() {
    std::lock_guard<std::mutex> lock(m_oMutex);
    // Also true while the job idles after its last write, up to the timeout.
    return m_bIsRunning;
}

void CGameSaveWriter::Drain() {
    for (;;) {
        std::string path;
        Bytes bytes;
        {
            std::unique_lock<std::mutex> lock(m_oMutex);
            m_oWork.wait_for(lock, kIdleTimeout, [this] { return !m_oPendingList.empty() || m_bIsStopping; });
            // The list decides, not the reason for waking: empty means a timeout or a stop. The
            // flag is cleared under the same lock, so a later Write sees it and starts a new job,
            // and no save is left behind.
            if (m_oPendingList.empty()) {
                m_bIsRunning = false;
                m_oIdle.notify_all();
                return;
            }
            auto first = m_oPendingList.begin();
            path = first->first;
            // The entry is taken out under the lock but written after releasing it, so Write does
            // not block on the disk. A save to the same path arriving meanwhile becomes a new
            // entry.
            bytes = std::move(first->second);
            m_oPendingList.erase(first);
        }
        std::string error;
        // An exception leaving Drain would drop the remaining saves and leave m_bIsRunning set, so
        // that Flush never returns.
        try {
            Func::WriteSecurityBytes(path, bytes, true, false, "");
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!error.empty())
            CScheduleManager::PostCallback("GameSaveWriterError", [path, error] {
                // Path and error are captured by value because the loop's locals are gone by the
                // time a posted callback runs later.
                Func::ShowLogError("{0} was not saved: {1}", path, error);
            });
    }
}
