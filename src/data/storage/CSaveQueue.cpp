#include "data/storage/CSaveQueue.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/KDataDefine.h"
#include "engine/base/Tasks.h"
#include "foundation/Func.h"
#include "foundation/FuncReplaceFile.h"
#include "foundation/FuncWriteGuard.h"
#include "framework/schedule/CScheduleManager.h"

#include <exception>
#include <initializer_list>
#include <system_error>

namespace fs = std::filesystem;

CSaveQueue& CSaveQueue::Instance() {
    static CSaveQueue s_oQueue(
        [](const fs::path& a_oFilepath, std::string_view a_oText) {
            if (!a_oFilepath.parent_path().empty()) {
                Func::CheckWriteGuard(a_oFilepath.parent_path()); // a moved folder is not made again
                fs::create_directories(a_oFilepath.parent_path());
            }
            Func::ReplaceFile(a_oFilepath, a_oText);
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
    m_oIdle.wait(oLock, [&] {
        for (const auto& [oKey, stSlot] : m_oSlots)
            if (stSlot.m_bIsRunning) return false;
        return m_nNoticesRunning == 0;
    });
}

fs::path CSaveQueue::Key(const fs::path& a_oFilepath) {
    // Works on the text of the path alone: "a/./b" and "a/b" share a slot, a link and its target
    // do not.
    return a_oFilepath.lexically_normal();
}

void CSaveQueue::Write(const fs::path& a_oFilepath, std::string a_oText) {
    ReportFailures();
    if (!eng::TaskRunner::Current().hasThreads()) {
        try {
            m_oWriter(a_oFilepath, a_oText);
        } catch (const std::system_error& oError) {
            throw CSaveFileError(oError.what());
        }
        return;
    }
    {
        std::lock_guard oLock(m_oMutex);
        STSlot& stSlot = m_oSlots[Key(a_oFilepath)];
        stSlot.m_oNext = std::make_shared<const std::string>(std::move(a_oText));
        stSlot.m_oFailed.reset(); // the running worker, if any, takes the new text when it is done
    }
    AskAgain(false);
}

void CSaveQueue::AskAgain(bool a_bIsInCall) {
    std::vector<fs::path> oStarts;
    {
        std::lock_guard oLock(m_oMutex);
        for (auto& [oKey, stSlot] : m_oSlots) {
            if (stSlot.m_oFailed && !stSlot.m_oNext) stSlot.m_oNext = std::move(stSlot.m_oFailed);
            if (stSlot.m_oNext && !stSlot.m_bIsRunning) {
                stSlot.m_bIsRunning = true;
                oStarts.push_back(oKey);
            }
        }
    }
    for (const fs::path& oKey : oStarts) {
        eng::TaskRunner& oRunner = eng::TaskRunner::Current();
        if (!a_bIsInCall && oRunner.hasThreads()) {
            try {
                oRunner.Run([this, oKey] { Drain(oKey); });
                continue;
            } catch (const std::exception&) {
                // No worker could be started (out of threads): the write is done here instead.
            }
        }
        Drain(oKey);
    }
}

void CSaveQueue::Drain(const fs::path& a_oKey) {
    std::unique_lock oLock(m_oMutex);
    bool bIsFailed = false;
    while (true) {
        STSlot& stSlot = m_oSlots.at(a_oKey);
        if (!stSlot.m_oNext) break;
        stSlot.m_oWriting = std::move(stSlot.m_oNext);
        std::shared_ptr<const std::string> oText = stSlot.m_oWriting;
        oLock.unlock();
        std::optional<STFailure> oFailure;
        try {
            m_oWriter(a_oKey, *oText);
        } catch (const std::system_error& oError) {
            oFailure = STFailure{oError.code().message(), oError.what()};
        } catch (const std::exception& oError) {
            oFailure = STFailure{oError.what(), oError.what()};
        }
        oLock.lock();
        STSlot& stDone = m_oSlots.at(a_oKey);
        stDone.m_oWriting.reset();
        stDone.m_bIsFailing = oFailure.has_value();
        if (oFailure) {
            if (!stDone.m_oNext) stDone.m_oFailed = std::move(oText);
            m_oFailures.push_back(std::move(*oFailure));
            bIsFailed = true;
        }
    }
    STSlot& stSlot = m_oSlots.at(a_oKey);
    stSlot.m_bIsRunning = false;
    if (!stSlot.m_oFailed) m_oSlots.erase(a_oKey);
    // The notice is told with no lock held (it posts to the scheduler, whose lock comes
    // first); the count keeps the queue alive until it returns.
    const bool bIsNotice = bIsFailed && m_oNotice;
    if (bIsNotice) ++m_nNoticesRunning;
    m_oIdle.notify_all();
    if (!bIsNotice) return;
    oLock.unlock();
    m_oNotice();
    oLock.lock();
    --m_nNoticesRunning;
    m_oIdle.notify_all();
}

std::optional<std::string> CSaveQueue::PendingText(const fs::path& a_oFilepath) const {
    std::lock_guard oLock(m_oMutex);
    auto oIter = m_oSlots.find(Key(a_oFilepath));
    if (oIter == m_oSlots.end()) return std::nullopt;
    const STSlot& stSlot = oIter->second;
    for (const auto& oText : {stSlot.m_oNext, stSlot.m_oWriting, stSlot.m_oFailed})
        if (oText) return *oText;
    return std::nullopt;
}

void CSaveQueue::Wait(const fs::path& a_oFilepath) {
    const fs::path oKey = Key(a_oFilepath);
    std::unique_lock oLock(m_oMutex);
    m_oIdle.wait(oLock, [&] {
        auto oIter = m_oSlots.find(oKey);
        return oIter == m_oSlots.end() || !oIter->second.m_bIsRunning;
    });
}

bool CSaveQueue::Flush() {
    AskAgain(true);
    {
        std::unique_lock oLock(m_oMutex);
        m_oIdle.wait(oLock, [&] {
            for (const auto& [oKey, stSlot] : m_oSlots)
                if (stSlot.m_bIsRunning) return false;
            return true;
        });
    }
    return ReportFailures();
}

bool CSaveQueue::ReportFailures() {
    std::vector<STFailure> oFailures;
    {
        std::lock_guard oLock(m_oMutex);
        oFailures.swap(m_oFailures);
    }
    for (const STFailure& stFailure : oFailures) {
        if (!m_oLoggedKindSet.insert(stFailure.m_oKind).second) continue;
        m_oLoggedKinds.push_back(stFailure.m_oKind);
        Func::ShowLogError("CSaveQueue: a save failed: {0} (the game plays on, keeps its newest state and "
                           "tries again with the next save; later failures of this kind are not logged)",
                           stFailure.m_oWhat);
    }
    if (!oFailures.empty() && m_oAlert && m_bIsAlertArmed) {
        m_bIsAlertArmed = false;
        ++m_nAlerts;
        m_oAlert();
    }
    return oFailures.empty();
}

void CSaveQueue::SetAlert(Alert a_oAlert) {
    m_oAlert = std::move(a_oAlert);
    m_bIsAlertArmed = true;
}

bool CSaveQueue::IsFailing() const {
    std::lock_guard oLock(m_oMutex);
    for (const auto& [oKey, stSlot] : m_oSlots)
        if (stSlot.m_bIsFailing) return true;
    return false;
}
