#pragma once
// The game binary as a child process the test can signal and wait for with a deadline:
// started with the given arguments (after the binary's path), its output in files of a
// folder. A process still running when the object goes is killed.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::testing {

class AppProcess {
public:
    // Starts KESTROVA_BINARY with the arguments; stdout and stderr go to stdout.txt and
    // stderr.txt in the folder.
    AppProcess(const std::vector<std::string>& a_oArgs, const std::filesystem::path& a_oOutputDir);
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    bool started() const { return m_nPid > 0; }
    void Signal(int a_nSignal) const;
    // The exit status (128 + the signal for a process a signal ended) once it has ended;
    // none when it is still running after the seconds, and it is then killed.
    std::optional<int> Wait(double a_fSeconds);
    std::string Stdout() const;
    std::string Stderr() const;

private:
    pid_t m_nPid = -1;
    std::filesystem::path m_oOutputDir;
};

} // namespace kestrova::testing
