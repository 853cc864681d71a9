#pragma once
// The writes of whole files, taken off the main thread where the task runner has threads:
// a save then costs the frame only the encoding of its record, and the flush to the device
// and the rename run on a worker (eng::TaskRunner).
//
// Per path, one write runs at a time and writes land in the order they were asked; the asks
// that come while a write runs fold into one write of the newest text, so the states between
// are skipped but the newest state always ends on the disk. A read of the file layer sees the
// newest text of a path while its write waits (PendingText). A failed background write is
// kept and logged as an error on the main thread (ReportFailures, posted to the scheduler's
// callback queue), never thrown at the frame. Without threads every write is done in the
// call, and its failure is thrown to the caller.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSaveQueue {
public:
    // Replaces the file with the text, or throws.
    using Writer = std::function<void(const std::filesystem::path&, std::string_view)>;
    // Told on the worker that a failure waits to be reported.
    using FailureNotice = std::function<void()>;

    // The queue of the file layer: Func::ReplaceFile's safe write, failures reported through
    // the scheduler. Lives to the end of the process and waits for its writes there.
    static CSaveQueue& Instance();

    explicit CSaveQueue(Writer a_oWriter, FailureNotice a_oNotice = nullptr);
    // Waits for every write (without reporting).
    ~CSaveQueue();
    CSaveQueue(const CSaveQueue&) = delete;
    CSaveQueue& operator=(const CSaveQueue&) = delete;

    // Makes the text the file's new content. With threads the write is queued and the call
    // returns at once; without, the file is written in the call and the writer's error
    // reaches the caller. Main thread.
    void Write(const std::filesystem::path& a_oFilepath, std::string a_oText);
    // The newest text asked for the path that is not yet known to be on the disk.
    std::optional<std::string> PendingText(const std::filesystem::path& a_oFilepath) const;
    // Waits until the path has no write queued or running.
    void Wait(const std::filesystem::path& a_oFilepath);
    // Waits for every write asked so far, then reports their failures; false when there
    // were any. The quit path calls it, so a run never ends with a save still in the air.
    // Main thread.
    bool Flush();
    // Logs each failure of a background write as an error, once; false when there were any.
    // Main thread.
    bool ReportFailures();

private:
    struct STSlot {
        std::shared_ptr<const std::string> m_oNext;    // asked, not started
        std::shared_ptr<const std::string> m_oWriting; // being written
    };
    static std::filesystem::path Key(const std::filesystem::path& a_oFilepath);
    // The worker's loop for one path: writes the newest text until none is asked.
    void Drain(const std::filesystem::path& a_oKey);

    Writer m_oWriter;
    FailureNotice m_oNotice;
    mutable std::mutex m_oMutex;
    std::condition_variable m_oIdle;
    std::map<std::filesystem::path, STSlot> m_oSlots; // only paths with a write asked or running
    std::vector<std::string> m_oFailures;
};
