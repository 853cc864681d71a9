#pragma once
// The game's command line. Options, script commands and dump keys are a contract with
// the tests and tools outside the code: extend them, never change what they mean.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrova {

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames; // bound on the whole run
    std::string dataDir;                // persistent data folder (saves go to DIR/Kestrova/)
    bool dataDirGiven = false;          // --data-dir was on the command line
    std::optional<std::uint32_t> seed;  // random seed; a fixed one when absent headless
    std::string platform = "desktop";   // desktop | android-sim
    std::string country;                // simulated phone's country code
    std::string deviceLanguage;         // simulated phone's language name
    std::string ads = "fill";           // fill | empty | noreward
    std::string storeVersion;           // simulated store's latest build number
    bool deviceSilent = false;          // the simulated phone never answers (device, sign-in)
    std::string scriptFile;
    std::string dumpStateFile;
    std::string screenshotFile;
    std::string windowSize; // WxH
    // Safe-area insets in screen pixels: left, top, right, bottom.
    std::optional<std::array<int, 4>> safeArea;
    std::string startScene;      // first scene of the run (default: the first)
    std::optional<int> botGames; // at least 1
    std::string botStrategy;     // random | greedy; empty: greedy
    std::string recordFile;
    std::string replayFile;
    bool verbose = false;
    bool checkInvariants = false; // checks the game after every frame; a violation ends the run
    bool frameStats = false;      // prints the frames' rate, intervals and processor share at the end
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;                 // empty when the command line was understood
    std::vector<std::string> warnings; // understood, but probably not what was meant
};

ParseResult ParseCommandLine(const std::vector<std::string>& a_oArgs);
std::string UsageText();
// --help: the usage, then every option, the keys, the files and the exit status.
std::string HelpText();

} // namespace kestrova
