#pragma once
// --replay FILE: plays a recorded run back on any data folder (without --data-dir, one of its
// own; see RunApp), headless or in a window.
// It lays the recorded record files in, runs with the recorded options, clock and time
// zone, and at each frame delivers the recorded pauses, screen changes and input in their
// order, in place of the window's own (which a replay ignores, like its window size
// requests; closing the window still ends it). The run lasts the recorded frames.
#include "app/CommandLine.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplaySession.h"

namespace kestrova {

class ReplayPlayer final : public ReplaySession {
public:
    // Reads the file and puts its options into a_rOptions (the frame bound becomes the
    // recorded run's, or --frames when that is shorter); none, with a_rError set, when the
    // file is not a replay.
    static std::unique_ptr<ReplayPlayer> Open(Options& a_rOptions, std::string& a_rError);

    std::string PrepareDataFolder(const std::filesystem::path& a_oDir) override;
    void AfterBackend() override;
    void Attach(eng::Engine& a_rEngine) override;
    void BeforeEvents() override;
    void BeforeStep(eng::Engine& a_rEngine) override;
    void AfterRun(eng::Engine& a_rEngine) override;
    std::string Finish(eng::Engine& a_rEngine) override;

private:
    explicit ReplayPlayer(ReplayData a_oData) : m_oData(std::move(a_oData)) {}
    // Delivers the events of the current frame; input is queued for the frame.
    void Deliver(eng::Engine& a_rEngine);

    ReplayData m_oData;
    std::size_t m_nNext = 0;               // the next event to deliver
    std::optional<ReplayScreen> m_oScreen; // the screen as the recording last had it
    bool m_bDelivering = false;            // the pause being delivered is the replay's own
};

} // namespace kestrova
