/*
 * Runs the invariant checker once a frame and turns whatever it finds into a single stderr line
 * and a false result for the caller.
 */
#include "app/InvariantWatch.h"

#include <fmt/format.h>

namespace kestrova {

bool InvariantWatch::AfterFrame(std::int64_t a_nFrame) {
    // Stored before the check, so the count includes a frame that fails.
    m_nNumFrames = a_nFrame;
    const std::vector<std::string> problems = m_oChecker.CheckFrame();
    if (problems.empty()) return true;
    fmt::print(stderr, "kestrova: invariant broken (seed {}, game {}, frame {}): {}\n", m_nSeed,
               m_oChecker.GameNumber(), a_nFrame, fmt::join(problems, "; "));
    return false;
}

void InvariantWatch::PrintSummary() const {
    fmt::print("invariants held: {} frames, {} games\n", m_nNumFrames, m_oChecker.GameNumber());
}

} // namespace kestrova
