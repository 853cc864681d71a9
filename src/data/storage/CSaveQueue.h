#pragma once
// The writes of whole files, taken off the main thread where the task runner has threads:
// a save then costs the frame only the encoding of its record, and the flush to the device
// and the rename run on a worker (eng::TaskRunner).
//
// Per path, one write runs at a time and writes land in the order they were asked; the asks
// that come while a write runs fold into one write of the newest text, so the states between
// are skipped but the newest state always ends on the disk. A read of the file layer sees the
// newest text of a path while its write waits (PendingText).
//
// A failed background write is never thrown at the frame: its text is kept (reads still see
// it) and written again with the next write asked of any file, and by Flush. The failure is
// reported on the main thread (ReportFailures, posted to the scheduler's callback queue):
// logged as an error once per kind of failure (a read-only disk, a full one, ...), and the
// first one of the run raises the alert, which tells the player that progress is not being
// kept. Without threads every write is done in the call, and its failure is thrown to the
// caller.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CSaveQueue {
public:
    // Replaces the file with the text, or throws. A std::system_error's code names the kind
    // of failure; for other exceptions their text does.
    using Writer = std::function<void(const std::filesystem::path&, std::string_view)>;
    // Told on the worker, with no lock of the queue held, that a failure waits to be reported.
    using FailureNotice = std::function<void()>;
    // Told on the main thread, once, that saves fail.
    using Alert = std::function<void()>;

    // The queue of the file layer: Func::ReplaceFile's safe write, failures reported through
    // the scheduler. Lives to the end of the process and waits for its writes there.
    static CSaveQueue& Instance();

    explicit CSaveQueue(Writer a_oWriter, FailureNotice a_oNotice = nullptr);
    // Waits for every write (without reporting).
    ~CSaveQueue();
    CSaveQueue(const CSaveQueue&) = delete;
    CSaveQueue& operator=(const CSaveQueue&) = delete;

    // Makes the text the file's new content, and asks again the writes that failed. With
    // threads the write is queued and the call returns at once; without, the file is written
    // in the call and the writer's error reaches the caller. Main thread.
    void Write(const std::filesystem::path& a_oFilepath, std::string a_oText);
    // The newest text asked for the path that is not yet known to be on the disk (a failed
    // write's included).
    std::optional<std::string> PendingText(const std::filesystem::path& a_oFilepath) const;
    // Waits until the path has no write queued or running.
    void Wait(const std::filesystem::path& a_oFilepath);
    // Asks the failed writes again, waits for every write asked so far, then reports their
    // failures; false when there were any. The quit path calls it, so a run never ends with
    // a save still in the air. Main thread.
    bool Flush();
    // Reports the failures of background writes since the last report (see above); false
    // when there were any. Main thread.
    bool ReportFailures();

    // The alert for the next failure; installing one (or none) arms it again. Main thread.
    void SetAlert(Alert a_oAlert);
    // True while some file's newest text could not be written.
    bool IsFailing() const;
    // The kinds of failure logged so far, in the order they first came, and how many times
    // the alert was raised. Main thread.
    const std::vector<std::string>& FailureKinds() const { return m_oLoggedKinds; }
    int NumAlerts() const { return m_nAlerts; }

private:
    struct STSlot {
        std::shared_ptr<const std::string> m_oNext;    // asked, not started
        std::shared_ptr<const std::string> m_oWriting; // being written
        std::shared_ptr<const std::string> m_oFailed;  // its write failed; asked again later
        bool m_bIsFailing = false;                     // the last write failed
        bool m_bIsRunning = false;                     // a worker drains the slot
    };
    struct STFailure {
        std::string m_oKind;
        std::string m_oWhat;
    };
    static std::filesystem::path Key(const std::filesystem::path& a_oFilepath);
    // Asks the failed texts again and starts a worker for each slot with a write asked and
    // none running (or drains them in the call).
    void AskAgain(bool a_bIsInCall);
    // The worker's loop for one path: writes the newest text until none is asked.
    void Drain(const std::filesystem::path& a_oKey);

    Writer m_oWriter;
    FailureNotice m_oNotice;
    // Lock order: the scheduler's update lock (CScheduleManager), then this one. It is the
    // innermost lock: nothing is called while it is held (no writer, notice, log or post).
    mutable std::mutex m_oMutex;
    std::condition_variable m_oIdle;
    std::map<std::filesystem::path, STSlot> m_oSlots; // only paths with a write asked, running or failed
    std::vector<STFailure> m_oFailures;               // not yet reported
    int m_nNoticesRunning = 0;                        // notices told with the lock released
    // Main thread only.
    Alert m_oAlert;
    bool m_bIsAlertArmed = true;
    int m_nAlerts = 0;
    std::set<std::string> m_oLoggedKindSet;
    std::vector<std::string> m_oLoggedKinds;
};
