#pragma once
// The built-in player's run around the frame loop: the temporary data folder it plays in
// when none is given, and the report at the end.
#include <chrono>
#include <cstdint>
#include <string>

namespace kestrova {

class CBotPlayer;
struct Options;

// A fresh, empty folder under the system's temporary folder, removed with everything in
// it when this goes; path() is empty when none could be made.
class CBotDataDir {
public:
    CBotDataDir();
    ~CBotDataDir();
    CBotDataDir(const CBotDataDir&) = delete;
    CBotDataDir& operator=(const CBotDataDir&) = delete;
    const std::string& path() const { return m_oPath; }

private:
    std::string m_oPath;
};

// Prints the summary (stdout) and the games per second of wall time (stderr, apart from
// the repeatable text); a run that stopped early says why. Returns the exit status: 0 when
// every game was played.
int ReportBotRun(const CBotPlayer& a_rBot, const Options& a_rOptions, std::uint32_t a_nSeed,
                 std::chrono::steady_clock::duration a_oWallTime);

} // namespace kestrova
