#pragma once
// --record FILE: keeps what a replay needs while the run goes on (see ReplayFile.h) and
// writes the file when the run ends, however it ends short of a crash.
//
// Input is taken where every source of it meets: the events queued for a frame just
// before the frame applies them, whoever pushed them (the window, the script, the bot).
// Pauses are seen as the engine delivers them; the screen is compared before each pause
// and each frame, so a change is kept in its place among them.
#include "app/CommandLine.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplaySession.h"

namespace kestrova {

class ReplayRecorder final : public ReplaySession {
public:
    // a_oOptions: the run's options with its seed set.
    explicit ReplayRecorder(const Options& a_oOptions);
    // Why the file cannot be written at the end (its folder is missing, or it names a
    // folder), or empty: checked at start, so a run is never played for nothing.
    static std::string DestinationProblem(const std::filesystem::path& a_oPath);

    std::string PrepareDataFolder(const std::filesystem::path& a_oDir) override;
    void AfterBackend() override;
    void Attach(eng::Engine& a_rEngine) override;
    void BeforeStep(eng::Engine& a_rEngine) override;
    std::string Finish(eng::Engine& a_rEngine) override;

private:
    void Add(ReplayEvent a_oEvent);
    void NoteScreen();

    std::string m_oPath;
    ReplayData m_oData;
    std::optional<ReplayScreen> m_oScreen; // the last one kept
    bool m_bQuitKept = false;
    std::optional<std::int64_t> m_oCutFrame; // where the events passed their bound
};

} // namespace kestrova
