#include "app/App.h"

#include "app/AppScriptHost.h"
#include "app/AppSetup.h"
#include "app/bot/BotPlayer.h"
#include "app/bot/BotRun.h"

#include "app/CommandLine.h"
#include "app/DirectStart.h"
#include "app/InvariantWatch.h"
#include "app/Script.h"
#include "app/StateDump.h"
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
#include "framework/scene/CSceneLayout.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlOptions.h"
#ifdef KESTROVA_HAS_SDL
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

// Where the design-time assets are: $KESTROVA_ASSETS, else the source tree's assets/.
std::string FindAssetDir() {
    if (const char* env = std::getenv("KESTROVA_ASSETS"); env && *env) return env;
    return KESTROVA_ASSET_DIR;
}

std::unique_ptr<eng::Backend> MakeBackend(const Options& a_oOptions) {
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
    // A screenshot run ends by itself: no need to wait for the display between frames.
    if (!a_oOptions.screenshotFile.empty() && a_oOptions.frames) sdl.pace = false;
    if (auto backend = OpenDesktopBackend(sdl)) return backend;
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

} // namespace

int RunApp(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        fmt::print(stderr, "kestrova: {}\n{}", parsed.error, UsageText());
        return 2;
    }
    Options opts = parsed.options;
    if (opts.help) {
        fmt::print("{}", UsageText());
        return 0;
    }

    if (opts.botGames && !opts.scriptFile.empty()) {
        fmt::print(stderr, "kestrova: --bot and --script both give the input; use one\n");
        return 2;
    }
    std::optional<CBotDataDir> botDir; // the bot's own data folder, when none is given
    if (opts.botGames && !PrepareBotRun(opts, botDir)) {
        fmt::print(stderr, "kestrova: --bot: cannot make a temporary data folder\n");
        return 1;
    }

    // A replay brings its own options; a recording keeps the run's.
    std::unique_ptr<ReplaySession> replay;
    if (!opts.replayFile.empty()) {
        std::string error;
        replay = ReplayPlayer::Open(opts, error);
        if (!replay) {
            fmt::print(stderr, "kestrova: {}\n", error);
            return 2;
        }
    }
    if (!opts.seed) opts.seed = opts.headless ? 1u : std::random_device{}();
    if (!opts.recordFile.empty()) replay = std::make_unique<ReplayRecorder>(opts);

    eng::Log::SetVerbose(opts.verbose);
    eng::Application::SetAssetPath(FindAssetDir());
    eng::Application::SetPersistentDataPath(opts.dataDir);
    // One running copy per data folder: a second one leaves every file alone.
    std::optional<CWritableDirLock> dataLock;
    try {
        dataLock = CWritableDirLock::Acquire(KDefine::B_DIR_PATH_WRITABLE());
        if (!dataLock) {
            fmt::print(stderr, "kestrova: the game is already running with the data folder {}\n",
                       KDefine::B_DIR_PATH_WRITABLE());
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
                                                                 : eng::RuntimePlatform::LinuxPlayer);
    if (!opts.deviceLanguage.empty()) eng::Application::SetSystemLanguage(opts.deviceLanguage);
    eng::Random::Seed(*opts.seed);

    std::unique_ptr<ScriptRunner> script;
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
        script = std::make_unique<ScriptRunner>(std::move(parsedScript.commands));
    }

    std::unique_ptr<eng::Backend> backend = MakeBackend(opts);
    if (!backend) return 1;
    if (replay) replay->AfterBackend();
    if (const auto& insets = opts.safeArea)
        eng::Screen::SetSafeAreaInsets(float((*insets)[0]), float((*insets)[1]), float((*insets)[2]),
                                       float((*insets)[3]));

    eng::AudioDevice::SetCurrent(backend->audio());
    RegisterComponents();
    eng::Engine engine;
    SetupPlatform(engine, opts, backend.get());
    if (replay) replay->Attach(engine);
    eng::Renderer::SetCurrent(backend->renderer());
    eng::EventSystem events;
    eng::RenderSystem rendering;
    CSceneLayoutSystem layout;
    engine.AddSystem(&events);
    engine.AddSystem(&layout);
    engine.AddSystem(&rendering);
    std::unique_ptr<StateDumpOnQuit> dump;
    if (!opts.dumpStateFile.empty()) {
        dump = std::make_unique<StateDumpOnQuit>(opts.dumpStateFile);
        engine.AddSystem(dump.get());
    }
    std::string first = opts.startScene;
    if (first.empty())
        first = eng::Resources::Resolve(std::string("Scenes/") + kFirstScene, {".json"}) ? kFirstScene
                                                                                         : kDemoScene;
    PrepareDirectStart(first);
    if (!engine.LoadSceneNow(first)) {
        fmt::print(stderr, "kestrova: cannot load the scene {}\n", first);
        return 1;
    }

    std::unique_ptr<CBotPlayer> bot = opts.botGames ? MakeBotPlayer(opts) : nullptr;

    AppScriptHost host(engine);
    std::optional<InvariantWatch> invariants;
    if (opts.checkInvariants) invariants.emplace(*opts.seed);
    bool invariantBroken = false;
    std::int64_t frames = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    backend->Run([&](float a_fDelta) {
        if (opts.frames && frames >= *opts.frames) return false; // --frames 0 runs none
        if (replay) replay->BeforeEvents();
        backend->PollEvents(engine);
        if (replay) replay->BeforeStep(engine);
        const float step = replay ? replay->FrameStep() : a_fDelta;
        engine.Step(step);
        if (replay) replay->AfterStep(step);
        ++frames;
        if (invariants && !invariants->AfterFrame(frames)) {
            invariantBroken = true;
            return false;
        }
        // The script or the bot reads the state this frame left; its input reaches the next frame.
        if (script) script->Step(host, a_fDelta);
        if (bot) {
            bot->Step(host);
            if (bot->finished()) return false;
        }
        if (host.quitAsked() || eng::Application::quitRequested() || engine.hasQuit()) return false;
        return !(opts.frames && frames >= *opts.frames);
    });

    if (replay) replay->AfterRun(engine);
    int exitCode = 0;
    if (bot) exitCode = ReportBotRun(*bot, std::chrono::steady_clock::now() - wallStart);
    if (invariantBroken)
        exitCode = 3;
    else if (invariants)
        invariants->PrintSummary();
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
    engine.Quit();
    CSaveQueue::Instance().Flush(); // the saves of the quit reach the disk before the exit
    if (replay) {
        if (std::string problem = replay->Finish(engine); !problem.empty()) {
            fmt::print(stderr, "kestrova: {}\n", problem);
            exitCode = 1;
        }
    }
    if (dump && dump->failed()) {
        fmt::print(stderr, "kestrova: cannot write {}\n", opts.dumpStateFile);
        exitCode = 1;
    }
    TearDownPlatform(engine);
    engine.RemoveSystem(&rendering);
    engine.RemoveSystem(&layout);
    engine.RemoveSystem(&events);
    eng::Renderer::SetCurrent(nullptr);
    eng::AudioDevice::SetCurrent(nullptr);
    return exitCode;
}

} // namespace kestrova
