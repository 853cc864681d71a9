#include "app/App.h"

#include "app/AppScriptHost.h"
#include "app/AppSetup.h"
#include "app/bot/BotPlayer.h"
#include "app/bot/BotRun.h"

#include "app/CommandLine.h"
#include "app/DirectStart.h"
#include "app/FrameStats.h"
#include "app/FullScreenKey.h"
#include "app/InstallPaths.h"
#include "app/InvariantWatch.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "app/System.h"
#include "app/TerminationSignals.h"
#include "app/WindowStateFile.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CWritableDirLock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Backend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "foundation/KDefine.h"
#include "framework/base/CLogFile.h"
#include "framework/popup/CButtonFocus.h"
#include "framework/scene/CSceneLayout.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlOptions.h"
#if defined(KESTROVA_HAS_WEB)
#include "platform/web/WebBackend.h"
#elif defined(KESTROVA_HAS_SDL)
#include "app/DesktopLoader.h"
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <optional>

namespace kestrova {
namespace {

constexpr const char* kFirstScene = "00.InitScene";
constexpr const char* kDemoScene = "Demo";
#ifdef KESTROVA_HAS_WEB
// A page counts as neither phone: no mobile services, as on the desktop.
constexpr eng::RuntimePlatform kDesktopPlatform = eng::RuntimePlatform::WebGL;
#elif defined(_WIN32)
constexpr eng::RuntimePlatform kDesktopPlatform = eng::RuntimePlatform::WindowsPlayer;
#else
constexpr eng::RuntimePlatform kDesktopPlatform = eng::RuntimePlatform::LinuxPlayer;
#endif

// The window's place kept between runs, beside the records (a page's canvas has none).
#ifdef KESTROVA_HAS_WEB
constexpr bool kKeepsWindowPlace = false;
#else
constexpr bool kKeepsWindowPlace = true;
#endif
std::filesystem::path WindowStatePath() {
    return std::filesystem::path(KDefine::B_DIR_PATH_WRITABLE()) / "Window.json";
}

std::unique_ptr<eng::Backend> MakeBackend(const Options& a_oOptions,
                                          std::optional<eng::WindowPlacement> a_oPlacement) {
    std::optional<std::pair<int, int>> size;
    if (!a_oOptions.windowSize.empty()) {
        size = eng::ParseWindowSize(a_oOptions.windowSize);
        if (!size) {
            fmt::print(stderr, "kestrova: --window: not a size: {}\n", a_oOptions.windowSize);
            return nullptr;
        }
    }
    if (a_oOptions.headless) {
        // A headless run lays the screens out for the window it was asked for.
        if (size) eng::Screen::SetSize(size->first, size->second);
        return std::make_unique<eng::HeadlessBackend>();
    }
#ifdef KESTROVA_HAS_SDL
    eng::SdlOptions sdl;
    if (size) {
        sdl.windowWidth = size->first;
        sdl.windowHeight = size->second;
    }
    sdl.placement = a_oPlacement;
    // A screenshot run ends by itself: no need to wait for the display between frames.
    if (!a_oOptions.screenshotFile.empty() && a_oOptions.frames) sdl.pace = false;
#ifdef KESTROVA_HAS_WEB
    // The page's test hook reads the same dump as --dump-state, while the game runs.
    eng::WebBackend::SetStateProbe(
        [] { return eng::Engine::Current() ? DumpStateText() : std::string("null"); });
    if (auto backend = eng::WebBackend::Create(sdl)) return backend;
#else
    if (auto backend = OpenDesktopBackend(sdl)) return backend;
#endif
    fmt::print(stderr, "kestrova: no window could be opened (use --headless to run without one)\n");
    return nullptr;
#else
    return std::make_unique<eng::HeadlessBackend>();
#endif
}

// True when every byte reached the file (a full disk shows only when the stream closes).
bool WriteText(const std::string& a_oPath, const std::string& a_oText) {
    std::ofstream out(a_oPath, std::ios::binary | std::ios::trunc);
    out << a_oText;
    out.close();
    return !out.fail();
}

// Writes the state dump when the engine quits, before its objects are destroyed, however
// the run ends (frame bound, script, window closed).
class StateDumpOnQuit : public eng::EngineSystem {
public:
    explicit StateDumpOnQuit(std::string a_oPath) : m_oPath(std::move(a_oPath)) {}
    void OnQuit() override;
    bool failed() const { return m_bFailed; }

private:
    std::string m_oPath;
    bool m_bFailed = false;
};

void StateDumpOnQuit::OnQuit() {
    m_bFailed = !WriteText(m_oPath, DumpStateText());
}

// One run of the game: everything the frames use, owned in one place so that a back end
// whose loop outlives RunApp (a browser's) keeps it alive through its frame functions.
struct AppRun {
    Options opts;
    std::optional<CTempDataDir> ownDataDir; // the bot's or the replay's folder, when none is given
    std::unique_ptr<ReplaySession> replay;
    std::optional<CWritableDirLock> dataLock;
    std::unique_ptr<ScriptRunner> script;
    std::unique_ptr<eng::Backend> backend;
    std::unique_ptr<eng::Engine> engine;
    eng::EventSystem events;
    FullScreenKeySystem fullScreenKey;
    CButtonFocus buttonFocus;
    eng::RenderSystem rendering;
    CSceneLayoutSystem layout;
    std::unique_ptr<StateDumpOnQuit> dump;
    std::unique_ptr<CBotPlayer> bot;
    std::unique_ptr<AppScriptHost> host;
    std::optional<InvariantWatch> invariants;
    std::optional<FrameStats> frameStats;
    bool invariantBroken = false;
    std::int64_t frames = 0;
    std::chrono::steady_clock::time_point wallStart;

    // Sets up the engine and loads the first scene; false (reason on stderr) when it fails.
    bool Start();
    // One frame; false when the run ends.
    bool Frame(float a_fDelta);
    // After the last frame: the bot's report, the invariants' verdict, the screenshot, the script's problems,
    // the quit, the replay's end and the dump.
    int Finish();
};

bool AppRun::Start() {
    eng::AudioDevice::SetCurrent(backend->audio());
    RegisterComponents();
    engine = std::make_unique<eng::Engine>();
    SetupPlatform(*engine, opts, backend.get());
    if (replay) replay->Attach(*engine);
    eng::Renderer::SetCurrent(backend->renderer());
    engine->AddSystem(&events);
    engine->AddSystem(&fullScreenKey);
    engine->AddSystem(&buttonFocus);
    engine->AddSystem(&layout);
    engine->AddSystem(&rendering);
    if (!opts.dumpStateFile.empty()) {
        dump = std::make_unique<StateDumpOnQuit>(opts.dumpStateFile);
        engine->AddSystem(dump.get());
    }
    std::string first = opts.startScene;
    if (first.empty())
        first = eng::Resources::Resolve(std::string("Scenes/") + kFirstScene, {".json"}) ? kFirstScene
                                                                                         : kDemoScene;
    PrepareDirectStart(first);
    if (!engine->LoadSceneNow(first)) {
        fmt::print(stderr, "kestrova: cannot load the scene {}\n", first);
        return false;
    }

    bot = opts.botGames ? MakeBotPlayer(opts) : nullptr;
    host = std::make_unique<AppScriptHost>(*engine);
    if (opts.checkInvariants) invariants.emplace(*opts.seed);
    if (opts.frameStats) frameStats.emplace();
    wallStart = std::chrono::steady_clock::now();
    return true;
}

bool AppRun::Frame(float a_fDelta) {
    if (opts.frames && frames >= *opts.frames) return false; // --frames 0 runs none
    if (frameStats) frameStats->OnFrame(WallSeconds(), ProcessCpuSeconds());
    if (replay) replay->BeforeEvents();
    backend->PollEvents(*engine);
    if (IsTerminationAsked() && !engine->hasQuit()) {
        // As the window's close: the pause saves a running game, then the quit.
        engine->SendApplicationPause(true);
        engine->Quit();
    }
    if (replay) replay->BeforeStep(*engine);
    const float step = replay ? replay->FrameStep() : a_fDelta;
    engine->Step(step);
    if (replay) replay->AfterStep(step);
    ++frames;
    if (invariants && !invariants->AfterFrame(frames)) {
        invariantBroken = true;
        return false;
    }
    // The script or the bot reads the state this frame left; its input reaches the next frame.
    if (script) script->Step(*host, a_fDelta);
    if (bot) {
        bot->Step(*host);
        if (bot->finished()) return false;
    }
    if (host->quitAsked() || eng::Application::quitRequested() || engine->hasQuit()) return false;
    return !(opts.frames && frames >= *opts.frames);
}

int AppRun::Finish() {
    if (frameStats)
        fmt::print(stderr, "{}\n",
                   frameStats->Summary(WallSeconds(), ProcessCpuSeconds(), eng::Time::paceRate()));
    if (replay) replay->AfterRun(*engine);
    int exitCode = 0;
    if (bot) exitCode = ReportBotRun(*bot, std::chrono::steady_clock::now() - wallStart);
    if (invariantBroken)
        exitCode = 3;
    else if (invariants)
        invariants->PrintSummary();
    // A replay's window is the recorded one, not the player's.
    if (const auto placement = backend->windowPlacement(); placement && kKeepsWindowPlace && !replay)
        SaveWindowState(WindowStatePath(), *placement);
    if (!opts.screenshotFile.empty() && !backend->SaveScreenshot(opts.screenshotFile)) {
        fmt::print(stderr, "kestrova: this back end cannot take a screenshot\n");
        exitCode = 1;
    }
    if (script) {
        for (const auto& p : script->Problems()) {
            fmt::print(stderr, "script: {}\n", p);
            exitCode = 1;
        }
    }
    engine->Quit();
    CSaveQueue::Instance().Flush(); // the saves of the quit reach the disk before the exit
    CLogFile::WaitForAll();
    if (replay) {
        if (std::string problem = replay->Finish(*engine); !problem.empty()) {
            fmt::print(stderr, "kestrova: {}\n", problem);
            exitCode = 1;
        }
    }
    if (dump && dump->failed()) {
        fmt::print(stderr, "kestrova: cannot write {}\n", opts.dumpStateFile);
        exitCode = 1;
    }
    TearDownPlatform(*engine);
    engine->RemoveSystem(&rendering);
    engine->RemoveSystem(&layout);
    engine->RemoveSystem(&buttonFocus);
    engine->RemoveSystem(&fullScreenKey);
    engine->RemoveSystem(&events);
    eng::Renderer::SetCurrent(nullptr);
    eng::AudioDevice::SetCurrent(nullptr);
    return exitCode;
}

} // namespace

int RunApp(int argc, char** argv) {
    ConnectStandardStreams();
    ParseResult parsed = ParseCommandLine(ProgramArguments(argc, argv));
    if (!parsed.error.empty()) {
        fmt::print(stderr, "kestrova: {}\n{}", parsed.error, UsageText());
        return 2;
    }
    for (const std::string& w : parsed.warnings)
        fmt::print(stderr, "kestrova: {}\n", w);
    auto run = std::make_shared<AppRun>();
    run->opts = parsed.options;
    Options& opts = run->opts;
    if (opts.help) {
        fmt::print("{}", HelpText());
        return 0;
    }
    if (opts.version) {
        fmt::print("kestrova {}\n", KESTROVA_VERSION);
        return 0;
    }
    InstallTerminationHandlers();

    if (opts.botGames && !opts.scriptFile.empty()) {
        fmt::print(stderr, "kestrova: --bot and --script both give the input; use one\n");
        return 2;
    }
    if (opts.botGames && !PrepareBotRun(opts, run->ownDataDir)) {
        fmt::print(stderr, "kestrova: --bot: cannot make a temporary data folder\n");
        return 1;
    }

    // A replay brings its own options; a recording keeps the run's.
    std::unique_ptr<ReplaySession>& replay = run->replay;
    if (!opts.replayFile.empty()) {
        std::string error;
        replay = ReplayPlayer::Open(opts, error);
        if (!replay) {
            fmt::print(stderr, "kestrova: {}\n", error);
            return 2;
        }
        // A replay lays its records in: without --data-dir, not over the player's own.
        if (!opts.dataDirGiven && !run->ownDataDir) {
            run->ownDataDir.emplace("kestrova-replay");
            opts.dataDir = run->ownDataDir->path();
            if (opts.dataDir.empty()) {
                fmt::print(stderr, "kestrova: --replay: cannot make a temporary data folder\n");
                return 1;
            }
        }
    }
    if (!opts.seed) opts.seed = opts.headless ? 1u : std::random_device{}();
    if (!opts.recordFile.empty()) {
        if (std::string problem = ReplayRecorder::DestinationProblem(opts.recordFile); !problem.empty()) {
            fmt::print(stderr, "kestrova: {}\n", problem);
            return 2;
        }
        replay = std::make_unique<ReplayRecorder>(opts);
    }

    eng::Log::SetVerbose(opts.verbose);
    const std::string assets = FindAssetDir();
    if (assets.empty()) {
        fmt::print(stderr,
                   "kestrova: cannot find the game's assets beside the program (KESTROVA_ASSETS names "
                   "a folder)\n");
        return 1;
    }
    eng::Application::SetAssetPath(assets);
    eng::Application::SetPersistentDataPath(opts.dataDir);
    // One running copy per data folder: a second one leaves every file alone.
    try {
        run->dataLock = CWritableDirLock::Acquire(KDefine::B_DIR_PATH_WRITABLE());
        if (!run->dataLock) {
            const std::string refusal =
                fmt::format("already running with the data folder {}", KDefine::B_DIR_PATH_WRITABLE());
            fmt::print(stderr, "kestrova: the game is {}\n", refusal);
#if defined(KESTROVA_HAS_SDL) && !defined(KESTROVA_HAS_WEB)
            // Started from a launcher, the copy has no terminal to say it on.
            if (!opts.headless) ShowDesktopError(fmt::format("Kestrova is {}.", refusal));
#endif
            return 1;
        }
    } catch (const CSaveFileError& e) {
        fmt::print(stderr, "kestrova: {} (the game runs, but cannot save)\n", e.what());
    }
    if (replay) {
        if (std::string error = replay->PrepareDataFolder(KDefine::B_DIR_PATH_WRITABLE()); !error.empty()) {
            fmt::print(stderr, "kestrova: {}\n", error);
            return 1;
        }
    }
    eng::Application::SetPlatform(opts.platform == "android-sim" ? eng::RuntimePlatform::Android
                                                                 : kDesktopPlatform);
    if (!opts.deviceLanguage.empty()) eng::Application::SetSystemLanguage(opts.deviceLanguage);
    eng::Random::Seed(*opts.seed);

    if (!opts.scriptFile.empty()) {
        ScriptReadResult read = ReadScriptFile(opts.scriptFile);
        if (!read.error.empty()) {
            fmt::print(stderr, "kestrova: {}\n", read.error);
            return 2;
        }
        ScriptParseResult parsedScript = ParseScript(read.text);
        for (const auto& e : parsedScript.errors)
            fmt::print(stderr, "script: {}\n", e);
        if (!parsedScript.errors.empty()) return 2;
        run->script = std::make_unique<ScriptRunner>(std::move(parsedScript.commands));
    }

    // The window opens where it was left, unless its size is given.
    std::optional<eng::WindowPlacement> placement;
    if (kKeepsWindowPlace && !opts.headless && opts.windowSize.empty() && !replay) {
        WindowStateRead read = LoadWindowState(WindowStatePath());
        if (!read.error.empty()) fmt::print(stderr, "kestrova: {}\n", read.error);
        placement = read.placement;
    }
    run->backend = MakeBackend(opts, placement);
    if (!run->backend) return 1;
    if (replay) replay->AfterBackend();
    if (const auto& insets = opts.safeArea)
        eng::Screen::SetSafeAreaInsets(float((*insets)[0]), float((*insets)[1]), float((*insets)[2]),
                                       float((*insets)[3]));
    if (!run->Start()) return 1;

    // The back end holds the run through its functions; the exit code is known here once
    // a back end that loops inside Run returns.
    auto exitCode = std::make_shared<int>(0);
    eng::Backend& backend = *run->backend;
    backend.Run([run](float a_fDelta) { return run->Frame(a_fDelta); },
                [run, exitCode]() mutable {
                    *exitCode = run->Finish();
                    run.reset(); // the back end may go with it
                    return *exitCode;
                });
    return *exitCode;
}

} // namespace kestrova
