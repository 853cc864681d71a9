#include "AppProcess.h"
#include "AppRunner.h"

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace kestrova::testing {

AppProcess::AppProcess(const std::vector<std::string>& a_oArgs, const std::filesystem::path& a_oOutputDir)
    : m_oOutputDir(a_oOutputDir) {
    std::vector<std::string> oArgs = {KESTROVA_BINARY};
    oArgs.insert(oArgs.end(), a_oArgs.begin(), a_oArgs.end());
    std::vector<char*> oArgv;
    for (std::string& oArg : oArgs)
        oArgv.push_back(oArg.data());
    oArgv.push_back(nullptr);
    const std::string oOut = (a_oOutputDir / "stdout.txt").string();
    const std::string oErr = (a_oOutputDir / "stderr.txt").string();
    posix_spawn_file_actions_t stActions;
    posix_spawn_file_actions_init(&stActions);
    posix_spawn_file_actions_addopen(&stActions, 1, oOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&stActions, 2, oErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::posix_spawn(&m_nPid, KESTROVA_BINARY, &stActions, nullptr, oArgv.data(), environ) != 0) m_nPid = -1;
    posix_spawn_file_actions_destroy(&stActions);
}

AppProcess::~AppProcess() {
    if (m_nPid <= 0) return;
    ::kill(m_nPid, SIGKILL);
    ::waitpid(m_nPid, nullptr, 0);
}

void AppProcess::Signal(int a_nSignal) const {
    if (m_nPid > 0) ::kill(m_nPid, a_nSignal);
}

std::optional<int> AppProcess::Wait(double a_fSeconds) {
    if (m_nPid <= 0) return std::nullopt;
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(a_fSeconds);
    while (true) {
        int nStatus = 0;
        if (::waitpid(m_nPid, &nStatus, WNOHANG) == m_nPid) {
            m_nPid = -1;
            return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
        }
        if (std::chrono::steady_clock::now() > tEnd) {
            ::kill(m_nPid, SIGKILL);
            ::waitpid(m_nPid, nullptr, 0);
            m_nPid = -1;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string AppProcess::Stdout() const {
    return ReadText(m_oOutputDir / "stdout.txt");
}

std::string AppProcess::Stderr() const {
    return ReadText(m_oOutputDir / "stderr.txt");
}

} // namespace kestrova::testing
