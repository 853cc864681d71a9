#pragma once
// The built-in player's run around the frame loop: the temporary data folder it plays in
// when none is given, and the report at the end.
#include "app/TempDataDir.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace kestrova {

class CBotPlayer;
struct Options;

// Completes the options of a --bot run: headless unless a window size asks to watch it,
// seed 1 unless given, and, without --data-dir, a fresh temporary data folder (made in
// a_rDir), so that a player's saves stay untouched and the same command prints the same
// games. False when no folder could be made.
bool PrepareBotRun(Options& a_rOptions, std::optional<CTempDataDir>& a_rDir);

// The player the options ask for; its game lines go to stdout.
std::unique_ptr<CBotPlayer> MakeBotPlayer(const Options& a_rOptions);

// Prints the summary of the games played (stdout) and the games per second of wall time
// (stderr, apart from the repeatable text); a run that stopped early says why. Returns the
// exit status: 0 when every game was played.
int ReportBotRun(const CBotPlayer& a_rBot, std::chrono::steady_clock::duration a_oWallTime);

} // namespace kestrova
