#pragma once
// Writes the running game's record files away from the frame: a save encodes its records
// on the main thread and hands the bytes over; one background job writes them, one file
// at a time, so no file is ever written twice at once, and bytes queued for a file that
// is still waiting replace the older ones (the newest state wins). A write that fails is
// logged on the main thread; the game goes on.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CGameSaveWriter {
public:
    using Bytes = std::vector<std::uint8_t>;

    static CGameSaveWriter& Instance();

    // Queues the record bytes for the file (main thread).
    void Write(const std::string& a_oFilepath, Bytes a_oBytes);
    // Returns once every queued write has ended and the job has stopped (the run is
    // ending, or a reader needs the files as they will be). A later write starts it again.
    void Flush();
    // Queued or running writes.
    bool IsBusy();

private:
    void Drain();

    std::mutex m_oMutex;
    std::condition_variable m_oIdle;
    std::condition_variable m_oWork;
    bool m_bIsStopping = false;
    std::map<std::string, Bytes> m_oPendingList;
    bool m_bIsRunning = false;
};
