/*
 * Turns a loaded recording back into engine calls. Open merges it into the run's options before
 * anything starts; after that one cursor, m_nNext, moves through the events as m_nFrame rises, and
 * Deliver hands over those due at the current frame. A pause filter keeps out pauses that Deliver
 * did not send, and the recorded screen is put back before each step.
 */
#include "app/replay/ReplayPlayer.h"

#include "app/replay/ReplayRecords.h"
#include "engine/core/Engine.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "scenes/startup/CInitSceneManager.h"

#include <fmt/format.h>

namespace kestrova {
namespace {

// Sets only what differs, since it runs before each step once a screen is known. The safe area is
// compared after SetSize, so a value that call leaves behind is corrected too.
void ApplyScreen(const ReplayScreen& a_oScreen) {
    if (eng::Screen::width() != a_oScreen.width || eng::Screen::height() != a_oScreen.height)
        eng::Screen::SetSize(a_oScreen.width, a_oScreen.height);
    if (eng::Screen::safeArea() != a_oScreen.safeArea) eng::Screen::SetSafeArea(a_oScreen.safeArea);
}

} // namespace

std::unique_ptr<ReplayPlayer> ReplayPlayer::Open(Options& a_rOptions, std::string& a_rError) {
    ReplayReadResult read = ReadReplayFile(a_rOptions.replayFile);
    if (!read.data) {
        a_rError = read.error.rfind("cannot read", 0) == 0
                       ? read.error
                       : fmt::format("replay {}: {}", a_rOptions.replayFile, read.error);
        return nullptr;
    }
    CopyReplayOptions(read.data->options, a_rOptions);
    // With 1234 recorded frames, --frames 500 stays 500, while 2000 or no bound at all becomes
    // 1234.
    if (!a_rOptions.frames || *a_rOptions.frames > read.data->frames) a_rOptions.frames = read.data->frames;
    // A window opens at the recorded screen's size: the game sees that screen whatever the
    // window's, and a window of that size shows all of it.
    const auto& events = read.data->events;
    if (!a_rOptions.headless && !events.empty() && events.front().kind == ReplayEvent::Kind::Screen)
        a_rOptions.windowSize =
            fmt::format("{}x{}", events.front().screen.width, events.front().screen.height);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<ReplayPlayer>(new ReplayPlayer(std::move(*read.data)));
}

std::string ReplayPlayer::PrepareDataFolder(const std::filesystem::path& a_oDir) {
    try {
        LayInRecordFiles(a_oDir, m_oData.records);
    } catch (const std::exception& e) {
        return fmt::format("cannot lay the replay's records into {}: {}", a_oDir.string(), e.what());
    }
    m_oClock = std::make_unique<ReplayClock>(m_oData.startTime, m_oData.utcOffset);
    return {};
}

void ReplayPlayer::AfterBackend() {
    eng::Screen::SetCurrentResolution(m_oData.display);
    eng::Screen::SetDpi(m_oData.dpi);
}

void ReplayPlayer::Attach(eng::Engine& a_rEngine) {
    CInitSceneManager::IsKeepWindowSize = m_oData.keepWindowSize;
    // Pauses the window raises find m_bDelivering false and are turned away; those sent from
    // Deliver pass.
    a_rEngine.SetApplicationPauseFilter([this](bool) { return m_bDelivering; });
}

void ReplayPlayer::BeforeEvents() {
    // The recording's screen changes stand in for the window's answers to requests.
    eng::Screen::TakeResolutionRequest();
}

void ReplayPlayer::BeforeStep(eng::Engine& a_rEngine) {
    Deliver(a_rEngine);
}

// A run cut short by --frames ends below the recorded count, so nothing more is delivered.
void ReplayPlayer::AfterRun(eng::Engine& a_rEngine) {
    // Pauses delivered after the recorded run's last frame, as by its script's last step.
    if (m_nFrame == m_oData.frames) Deliver(a_rEngine);
}

void ReplayPlayer::Deliver(eng::Engine& a_rEngine) {
    std::vector<eng::InputEvent> input;
    // Matching on equality is enough because event frames never go down and m_nFrame rises by one:
    // a frame's events are all consumed before the next frame, and none is stepped over.
    for (; m_nNext < m_oData.events.size() && m_oData.events[m_nNext].frame == m_nFrame; ++m_nNext) {
        const ReplayEvent& e = m_oData.events[m_nNext];
        switch (e.kind) {
        case ReplayEvent::Kind::Input:
            input.push_back(e.input);
            break;
        case ReplayEvent::Kind::Pause:
        case ReplayEvent::Kind::Resume:
            m_bDelivering = true;
            a_rEngine.SendApplicationPause(e.kind == ReplayEvent::Kind::Pause);
            m_bDelivering = false;
            break;
        case ReplayEvent::Kind::Quit:
            a_rEngine.Quit();
            break;
        case ReplayEvent::Kind::Screen:
            m_oScreen = e.screen;
            ApplyScreen(e.screen);
            break;
        }
    }
    // Whatever the window did to the screen, the game sees the recorded one.
    if (m_oScreen) ApplyScreen(*m_oScreen);
    // Handed over even when empty, so input the window queued does not reach the step.
    eng::Input::SetPendingEvents(std::move(input));
}

std::string ReplayPlayer::Finish(eng::Engine& a_rEngine) {
    // The filter captures this object, so it must not outlive the session.
    a_rEngine.SetApplicationPauseFilter(nullptr);
    return {};
}

} // namespace kestrova
