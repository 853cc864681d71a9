#pragma once
// One log file kept away from the frame. An entry is handed over in the call; a job of the
// task runner (eng::TaskRunner) adds it to the log's text and replaces the file with that
// text as a whole (Func::ReplaceFile), so a run killed while writing leaves the previous
// log. The text starts as the file's earlier content, of which only the last bytes within
// the cap are read, by the first job: the start of a run reads nothing, however large the
// file. The text is cut at its front to the cap after each entry.
//
// One job per log at a time: entries that come while it writes are written after it by the
// same job. A failed write is not reported (reporting would log an error and come back
// here); the next entry writes the whole text again. Without threads the jobs run between
// frames, and WaitForAll writes what is left in the call.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

class CLogFile {
public:
    CLogFile(std::filesystem::path a_oPath, std::size_t a_nMaxLength);
    // Does not wait: a job still writing finishes the file on its own.
    ~CLogFile() = default;
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // Adds the entry; the file is written later, never in the call. Main thread.
    void Append(std::string a_oEntry);
    // The log's text once every entry appended so far is written (waits for them).
    std::string Text();

    // Waits until every entry of every log is written. The app calls it at the end of a
    // run, and a test before it removes the folder. Main thread.
    static void WaitForAll();

    // The last a_nMaxLength bytes of the file (or all of a smaller one); empty when it is
    // not a readable regular file.
    static std::string ReadTail(const std::filesystem::path& a_oPath, std::size_t a_nMaxLength);
    // Drops characters from the start until at most a_nMaxLength remain.
    static void TrimToMaxLength(std::string& a_oText, std::size_t a_nMaxLength);

    struct STState;

private:
    std::shared_ptr<STState> m_oState;
};
