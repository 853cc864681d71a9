/*
 * Gives each normalized path a slot that exists as long as a write of it is asked or running.
 * Write puts the text in the slot and starts a worker only for a new slot; that worker runs Drain,
 * which writes with the mutex released and erases the slot once no newer text waits. Wait, Flush
 * and the destructor sleep on the same condition variable until slots are gone. Failures collect
 * in a list under the same mutex until ReportFailures takes them.
 */
#include "data/storage/CSaveQueue.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/KDataDefine.h"
#include "engine/base/Tasks.h"
#include "foundation/Func.h"
#include "foundation/FuncReplaceFile.h"
#include "framework/schedule/CScheduleManager.h"

#include <exception>
#include <system_error>

namespace fs = std::filesystem;

CSaveQueue& CSaveQueue::Instance() {
    static CSaveQueue s_oQueue(
        [](const fs::path& a_oFilepath, std::string_view a_oText) {
            try {
                Func::ReplaceFile(a_oFilepath, a_oText);
            } catch (const std::system_error& oError) {
                // Turned into the file layer's own error, which callers of an unthreaded Write may
                // catch.
                throw CSaveFileError(oError.what());
            }
        },
        [] {
            CScheduleManager::PostCallback(std::string(KDefine::B_KEY_SAVE_FAILURE_CALLBACK),
                                           [] { Instance().ReportFailures(); });
        });
    return s_oQueue;
}

CSaveQueue::CSaveQueue(Writer a_oWriter, FailureNotice a_oNotice)
    : m_oWriter(std::move(a_oWriter)), m_oNotice(std::move(a_oNotice)) {}

CSaveQueue::~CSaveQueue() {
    std::unique_lock oLock(m_oMutex);
    // Workers use this object's members, so none may still be running when they are destroyed.
    m_oIdle.wait(oLock, [&] { return m_oSlots.empty(); });
}

fs::path CSaveQueue::Key(const fs::path& a_oFilepath) {
    // Works on the text of the path alone: "a/./b" and "a/b" share a slot, a link and its target
    // do not.
    return a_oFilepath.lexically_normal();
}

void CSaveQueue::Write(const fs::path& a_oFilepath, std::string a_oText) {
    ReportFailures();
    eng::TaskRunner& oRunner = eng::TaskRunner::Current();
    if (!oRunner.hasThreads()) {
        m_oWriter(a_oFilepath, a_oText);
        return;
    }
    fs::path oKey = Key(a_oFilepath);
    bool bIsStart = false;
    {
        std::lock_guard oLock(m_oMutex);
        auto [oIter, bIsNew] = m_oSlots.try_emplace(oKey);
        // Replaces a text still waiting: if B and then C are asked while A is written, B is
        // dropped and C follows A.
        oIter->second.m_oNext = std::make_shared<const std::string>(std::move(a_oText));
        bIsStart = bIsNew; // otherwise the running worker takes the new text when it is done
    }
    if (!bIsStart) return;
    try {
        oRunner.Run([this, oKey] { Drain(oKey); });
    } catch (const std::exception&) {
        // No worker could be started (out of threads): the write is done here instead.
        std::shared_ptr<const std::string> oText;
        {
            std::lock_guard oLock(m_oMutex);
            oText = std::move(m_oSlots.at(oKey).m_oNext);
            // The slot goes before the write, so a writer that throws cannot leave Wait blocked
            // for good.
            m_oSlots.erase(oKey);
        }
        m_oIdle.notify_all();
        m_oWriter(oKey, *oText);
    }
}

void CSaveQueue::Drain(const fs::path& a_oKey) {
    std::unique_lock oLock(m_oMutex);
    while (true) {
        STSlot& stSlot = m_oSlots.at(a_oKey);
        if (!stSlot.m_oNext) break;
        stSlot.m_oWriting = std::move(stSlot.m_oNext);
        std::shared_ptr<const std::string> oText = stSlot.m_oWriting;
        // Released during the slow write, so Write and PendingText need not wait for the disk.
        oLock.unlock();
        std::optional<std::string> oFailure;
        try {
            m_oWriter(a_oKey, *oText);
        } catch (const std::exception& oError) {
            oFailure = oError.what();
        }
        oLock.lock();
        m_oSlots.at(a_oKey).m_oWriting.reset();
        if (oFailure) {
            m_oFailures.push_back(std::move(*oFailure));
            // Called with the mutex held, so a notice must not call back into the queue directly.
            if (m_oNotice) m_oNotice();
        }
    }
    // Erased under the same lock that found no next text, so no Write can add one to a slot whose
    // worker is leaving.
    m_oSlots.erase(a_oKey);
    m_oIdle.notify_all();
}

std::optional<std::string> CSaveQueue::PendingText(const fs::path& a_oFilepath) const {
    std::lock_guard oLock(m_oMutex);
    auto oIter = m_oSlots.find(Key(a_oFilepath));
    if (oIter == m_oSlots.end()) return std::nullopt;
    const STSlot& stSlot = oIter->second;
    // The waiting text is newer than the one being written.
    if (stSlot.m_oNext) return *stSlot.m_oNext;
    if (stSlot.m_oWriting) return *stSlot.m_oWriting;
    return std::nullopt;
}

void CSaveQueue::Wait(const fs::path& a_oFilepath) {
    const fs::path oKey = Key(a_oFilepath);
    std::unique_lock oLock(m_oMutex);
    m_oIdle.wait(oLock, [&] { return m_oSlots.find(oKey) == m_oSlots.end(); });
}

bool CSaveQueue::Flush() {
    {
        std::unique_lock oLock(m_oMutex);
        m_oIdle.wait(oLock, [&] { return m_oSlots.empty(); });
    }
    return ReportFailures();
}

bool CSaveQueue::ReportFailures() {
    std::vector<std::string> oFailures;
    {
        std::lock_guard oLock(m_oMutex);
        // Taken out under the lock and logged outside it, so each failure is reported once.
        oFailures.swap(m_oFailures);
    }
    for (const std::string& oFailure : oFailures)
        Func::ShowLogError("CSaveQueue: a save failed: {0}", oFailure);
    return oFailures.empty();
}
