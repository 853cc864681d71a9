#pragma once

namespace kestrova {
// Runs the game with the given command line; returns the process exit code.
int RunApp(int argc, char** argv);
} // namespace kestrova
