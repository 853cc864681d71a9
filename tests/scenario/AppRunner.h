#pragma once
// Boots the real game binary headless in a fresh data folder, optionally with a script,
// and reads back its state dump. Each scenario gets its own folder under the system
// temporary directory, removed afterwards.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace kestrova::testing {

struct AppRun {
    int exitCode = -1;
    std::string stderrText;
    std::string stdoutText;
    nlohmann::json state;  // null when no dump was written
    std::string stateText; // the dump as written
};

// The file's bytes; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& a_oPath);

class AppRunner {
public:
    AppRunner();
    ~AppRunner();
    const std::filesystem::path& dataDir() const { return m_oDir; }
    // Runs `kestrova --headless --data-dir DIR --dump-state FILE <args>`; a non-empty
    // script is written to a file and passed with --script.
    AppRun Run(const std::vector<std::string>& a_oArgs, const std::string& a_oScript = "") const;
    // The same in a window of that size ("720x1280") with SDL's software renderer, on a
    // virtual display of its own (xvfb-run), its last frame written to screenshot.png in
    // the data folder (which also runs it unpaced).
    AppRun RunInWindow(const std::string& a_oSize, const std::vector<std::string>& a_oArgs,
                       const std::string& a_oScript) const;
    // Run without --data-dir: the folder is the default data folder ($XDG_DATA_HOME) instead,
    // and its "tmp" the system's temporary folder ($TMPDIR).
    AppRun RunWithDefaultDataDir(const std::vector<std::string>& a_oArgs) const;

private:
    // a_oLauncher: the command up to the game's own options (environment, binary, mode, data folder).
    AppRun RunCommand(const std::string& a_oLauncher, const std::vector<std::string>& a_oArgs,
                      const std::string& a_oScript) const;

    std::filesystem::path m_oDir;
};

} // namespace kestrova::testing
