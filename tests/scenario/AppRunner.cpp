#include "AppRunner.h"

#include "data/storage/CSaveQueue.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>

namespace kestrova::testing {
namespace {

// A quote inside the argument closes the string, adds an escaped quote and reopens it: it's
// becomes 'it'\''s'.
std::string Quote(const std::string& a_oArg) {
    std::string out = "'";
    for (char c : a_oArg) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

} // namespace

std::string ReadText(const std::filesystem::path& a_oPath) {
    std::ifstream in(a_oPath, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

AppRunner::AppRunner() {
    std::random_device rd;
    m_oDir = std::filesystem::temp_directory_path() / ("kestrova-scenario-" + std::to_string(rd()));
    std::filesystem::create_directories(m_oDir);
}

AppRunner::~AppRunner() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_oDir, ec);
}

AppRun AppRunner::Run(const std::vector<std::string>& a_oArgs, const std::string& a_oScript) const {
    return RunCommand(Quote(KESTROVA_BINARY) + " --headless --data-dir " + Quote(m_oDir.string()), a_oArgs,
                      a_oScript);
}

AppRun AppRunner::RunInWindow(const std::string& a_oSize, const std::vector<std::string>& a_oArgs,
                              const std::string& a_oScript) const {
    // A screen larger than the largest window, so that the window is not cut to it.
    return RunCommand("SDL_RENDER_DRIVER=software xvfb-run -a -s '-screen 0 1920x2160x24' " +
                          Quote(KESTROVA_BINARY) + " --window " + Quote(a_oSize) + " --screenshot " +
                          Quote((m_oDir / "screenshot.png").string()) + " --data-dir " +
                          Quote(m_oDir.string()),
                      a_oArgs, a_oScript);
}

AppRun AppRunner::RunWithDefaultDataDir(const std::vector<std::string>& a_oArgs) const {
    std::filesystem::create_directories(m_oDir / "tmp");
    return RunCommand("XDG_DATA_HOME=" + Quote(m_oDir.string()) + " TMPDIR=" +
                          Quote((m_oDir / "tmp").string()) + " " + Quote(KESTROVA_BINARY) + " --headless",
                      a_oArgs, "");
}

AppRun AppRunner::RunCommand(const std::string& a_oLauncher, const std::vector<std::string>& a_oArgs,
                             const std::string& a_oScript) const {
    // Records a test wrote may still be on their way to the disk: the run must find them.
    CSaveQueue::Instance().Flush();
    const auto dump = m_oDir / "state.json";
    const auto err = m_oDir / "stderr.txt";
    const auto out = m_oDir / "stdout.txt";
    std::filesystem::remove(dump);
    std::string cmd = a_oLauncher + " --dump-state " + Quote(dump.string());
    if (!a_oScript.empty()) {
        const auto script = m_oDir / "script.txt";
        std::ofstream(script) << a_oScript;
        cmd += " --script " + Quote(script.string());
    }
    for (const auto& a : a_oArgs)
        cmd += " " + Quote(a);
    cmd += " 2>" + Quote(err.string()) + " >" + Quote(out.string());
    AppRun run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.stderrText = ReadText(err);
    run.stdoutText = ReadText(out);
    std::filesystem::remove(out); // the data folder holds only what the game and the test put there
    if (std::filesystem::exists(dump)) {
        run.stateText = ReadText(dump);
        run.state = nlohmann::json::parse(run.stateText, nullptr, false);
    }
    return run;
}

} // namespace kestrova::testing
