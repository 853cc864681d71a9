#include "app/replay/ReplayRecorder.h"

#include "app/replay/ReplayRecords.h"
#include "engine/core/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "foundation/FuncReplaceFile.h"
#include "scenes/startup/CInitSceneManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kestrova {

ReplayRecorder::ReplayRecorder(const Options& a_oOptions) : m_oPath(a_oOptions.recordFile) {
    CopyReplayOptions(a_oOptions, m_oData.options);
}

std::string ReplayRecorder::DestinationProblem(const std::filesystem::path& a_oPath) {
    std::error_code error;
    const std::filesystem::path folder = a_oPath.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        return fmt::format("--record: no folder {}", folder.string());
    if (std::filesystem::is_directory(a_oPath, error))
        return fmt::format("--record: {} is a folder", a_oPath.string());
    return {};
}

std::string ReplayRecorder::PrepareDataFolder(const std::filesystem::path& a_oDir) {
    try {
        m_oData.records = ReadRecordFiles(a_oDir);
    } catch (const std::exception& e) {
        return fmt::format("cannot record the data folder's records: {}", e.what());
    }
    // Rounded down to a whole second, and this run's own clock starts there too: at 1798200000.7
    // both the recording and its replay begin at 1798200000.
    m_oData.startTime = std::int64_t(std::floor(eng::Clock::Now()));
    m_oData.utcOffset = ReplayClock::LocalUtcOffset(std::time_t(m_oData.startTime));
    m_oClock = std::make_unique<ReplayClock>(m_oData.startTime, m_oData.utcOffset);
    return {};
}

void ReplayRecorder::AfterBackend() {
    m_oData.display = eng::Screen::currentResolution();
    m_oData.dpi = eng::Screen::dpi();
}

void ReplayRecorder::Attach(eng::Engine& a_rEngine) {
    m_oData.keepWindowSize = CInitSceneManager::IsKeepWindowSize;
    a_rEngine.SetApplicationPauseFilter([this](bool a_bPause) {
        // The screen goes first, so a change that came before the pause is replayed before it.
        // Returning true lets the pause through.
        NoteScreen();
        ReplayEvent e;
        e.kind = a_bPause ? ReplayEvent::Kind::Pause : ReplayEvent::Kind::Resume;
        Add(e);
        return true;
    });
}

void ReplayRecorder::BeforeStep(eng::Engine& a_rEngine) {
    NoteScreen();
    // The flag keeps the quit to a single event, however many steps still see hasQuit true.
    if (a_rEngine.hasQuit() && !m_bQuitKept) {
        m_bQuitKept = true;
        Add({m_nFrame, ReplayEvent::Kind::Quit, {}, {}});
    }
    for (const eng::InputEvent& in : eng::Input::pendingEvents()) {
        // Keys the game has no name for do nothing; they are not kept.
        if ((in.kind == eng::InputEvent::Kind::KeyDown || in.kind == eng::InputEvent::Kind::KeyUp) &&
            KeyName(in.key).empty())
            continue;
        Add({m_nFrame, ReplayEvent::Kind::Input, in, {}});
    }
}

// Stamps the frame itself, so callers may leave it unset. Once a bound is passed, that frame is
// remembered and later events are dropped; Finish needs it to end the file on a whole frame.
void ReplayRecorder::Add(ReplayEvent a_oEvent) {
    if (m_oCutFrame) return;
    if (m_oData.events.size() >= kMaxReplayEvents || m_nFrame > kMaxReplayFrames) {
        m_oCutFrame = m_nFrame;
        return;
    }
    a_oEvent.frame = m_nFrame;
    m_oData.events.push_back(a_oEvent);
}

void ReplayRecorder::NoteScreen() {
    const ReplayScreen now{eng::Screen::width(), eng::Screen::height(), eng::Screen::safeArea()};
    // An empty m_oScreen equals no screen, so the first call always adds one, ahead of any other
    // event.
    if (m_oScreen == now) return;
    m_oScreen = now;
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Screen;
    e.screen = now;
    Add(e);
}

std::string ReplayRecorder::Finish(eng::Engine& a_rEngine) {
    a_rEngine.SetApplicationPauseFilter(nullptr);
    m_oData.frames = m_nFrame;
    std::string problem;
    if (m_oCutFrame || m_nFrame > kMaxReplayFrames) {
        // A frame's events are kept whole or not at all: the file replays the frames before.
        m_oData.frames = std::min(m_oCutFrame.value_or(m_nFrame), kMaxReplayFrames);
        // Cut at frame 500, events of frames 0 to 499 stay and those already kept for 500 go, as
        // that frame may be incomplete. An uncut run skips this and keeps events stamped with its
        // final count, such as a pause after the last step.
        std::erase_if(m_oData.events, [&](const ReplayEvent& e) { return e.frame >= m_oData.frames; });
        problem = fmt::format("the run passed {} events or {} frames: {} keeps its first {} frames",
                              kMaxReplayEvents, kMaxReplayFrames, m_oPath, m_oData.frames);
    }
    try {
        Func::ReplaceFile(m_oPath, ReplayToText(m_oData));
    } catch (const std::exception& e) {
        return fmt::format("cannot write the recording {}: {}", m_oPath, e.what());
    }
    return problem;
}

} // namespace kestrova
