#pragma once
// A recording (--record) or a replay (--replay) taking part in a run. The app calls it at
// fixed points of the run, in this order:
//   PrepareDataFolder  holding the data folder's lock, before the engine exists
//   AfterBackend       once the back end is open (the display is known)
//   Attach             after the platform set-up, before the first scene is loaded
//   per frame: BeforeEvents, the back end's events, BeforeStep, the engine's step of
//              FrameStep() seconds, AfterStep
//   AfterRun           after the last frame, before the engine quits
//   Finish             after the engine quit and the saves reached the disk
// Frames under a session are fixed steps whatever the real time, and the wall clock moves
// with them (ReplayClock), so both runs read the same times at the same frames.
#include "app/replay/ReplayClock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace eng {
class Engine;
}

namespace kestrova {

class ReplaySession {
public:
    virtual ~ReplaySession() = default;

    // Returns why the folder could not be prepared; empty on success.
    virtual std::string PrepareDataFolder(const std::filesystem::path& a_oDir) = 0;
    virtual void AfterBackend() = 0;
    virtual void Attach(eng::Engine& a_rEngine) = 0;
    virtual void BeforeEvents() {}
    virtual void BeforeStep(eng::Engine& a_rEngine) = 0;
    // The game time of one frame: a period of the target frame rate.
    float FrameStep() const;
    void AfterStep(float a_fStep);
    virtual void AfterRun(eng::Engine&) {}
    // Returns what went wrong with the session (the recording not written, ...); empty when
    // all went well.
    virtual std::string Finish(eng::Engine& a_rEngine) = 0;

protected:
    // Frames stepped so far: an event delivered now belongs to this frame.
    std::int64_t m_nFrame = 0;
    std::unique_ptr<ReplayClock> m_oClock;
};

} // namespace kestrova
