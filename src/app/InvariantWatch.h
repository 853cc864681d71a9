#pragma once
// --check-invariants: the game's invariants are checked after every frame of the run; the
// first frame that breaks one is reported with the seed, game and frame that reproduce it,
// and ends the run.
#include "game/check/CInvariantChecker.h"

#include <cstdint>

namespace kestrova {

class InvariantWatch {
public:
    explicit InvariantWatch(std::uint32_t a_nSeed) : m_nSeed(a_nSeed) {}
    // Checks the frame just run (the run's frame count, from 1). False, with one line on
    // stderr, when an invariant is broken.
    bool AfterFrame(std::int64_t a_nFrame);
    // "invariants held: F frames, G games" on stdout, for a run that broke none.
    void PrintSummary() const;

private:
    CInvariantChecker m_oChecker;
    std::uint32_t m_nSeed;
    std::int64_t m_nNumFrames = 0;
};

} // namespace kestrova
