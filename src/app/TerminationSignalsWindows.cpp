#include "app/TerminationSignals.h"

#include <windows.h>

#include <atomic>

namespace kestrova {
namespace {

std::atomic<bool> g_bIsAsked = false;

// Runs on a thread of its own. A close, log-off or shut-down ends the process once the
// handler returns: it gives the frame loop a moment to save and quit first.
BOOL WINAPI OnConsoleEvent(DWORD a_nEvent) {
    if (g_bIsAsked.exchange(true)) return FALSE; // a second one: the system's default, the end
    if (a_nEvent == CTRL_CLOSE_EVENT || a_nEvent == CTRL_LOGOFF_EVENT || a_nEvent == CTRL_SHUTDOWN_EVENT)
        ::Sleep(2000);
    return TRUE;
}

} // namespace

void InstallTerminationHandlers() {
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

bool IsTerminationAsked() {
    return g_bIsAsked.load();
}

} // namespace kestrova
