#include "app/TerminationSignals.h"

#include <atomic>
#include <initializer_list>

#include <signal.h>

namespace kestrova {
namespace {

std::atomic<int> g_nSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free flag");

// Async-signal-safe: a flag, or the default action for a second signal.
void OnTerminationSignal(int a_nSignal) {
    if (g_nSignal.exchange(a_nSignal) == 0) return;
    ::signal(a_nSignal, SIG_DFL);
    ::raise(a_nSignal); // delivered when this handler returns
}

} // namespace

void InstallTerminationHandlers() {
    struct sigaction stAction {};
    stAction.sa_handler = OnTerminationSignal;
    sigemptyset(&stAction.sa_mask);
    stAction.sa_flags = SA_RESTART;
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(nSignal, &stAction, nullptr);
}

bool IsTerminationAsked() {
    return g_nSignal.load() != 0;
}

} // namespace kestrova
