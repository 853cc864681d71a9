#pragma once
// The operating system's side of the program: its arguments, its streams and where the
// player's data lives (and ProgramDir of InstallPaths.h). SystemPosix.cpp and
// SystemWindows.cpp hold each system's answer.
#include <filesystem>
#include <string>
#include <vector>

namespace kestrova {

// Connects stdout and stderr to the console the program was started from, when the system
// gave it none (a Windows program without a console window of its own, started from a
// command prompt); they stay as they are when redirected, and on POSIX.
void ConnectStandardStreams();
// The command line without the program's name, each argument in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);
// The default persistent data folder: $XDG_DATA_HOME, else ~/.local/share (POSIX);
// %APPDATA% (Windows).
std::string DefaultDataDir();

} // namespace kestrova
