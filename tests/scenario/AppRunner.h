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

private:
    std::filesystem::path m_oDir;
};

} // namespace kestrova::testing
