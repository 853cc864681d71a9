#pragma once
// A termination asked from outside the game (SIGTERM, SIGINT, SIGHUP: a shutdown, Ctrl+C,
// a closed terminal) ends the run as the window's close button does: the frame loop sees it
// before its next step, pauses the app (a running game is saved at once) and quits, and the
// quit path waits for the save queue. A second signal ends the process at once, as the
// signal's default does. On Windows the same holds for the console's Ctrl+C, Ctrl+Break,
// close, log-off and shut-down events (TerminationSignalsWindows.cpp).
namespace kestrova {

// Installs the handlers; the handler only notes the signal. Before the back end starts (SDL
// keeps a handler that is already there).
void InstallTerminationHandlers();
// True once a termination signal came.
bool IsTerminationAsked();

} // namespace kestrova
