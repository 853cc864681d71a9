#include "platform/web/WebBackend.h"

#include "engine/base/Tasks.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/FontCatalog.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextCache.h"

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <atomic>
#include <cmath>

namespace eng {
namespace {

// Set by any thread that wrote to the persistent folder; taken after the frame.
std::atomic<bool> g_flushAsked{false};
// The live back end, for the page's calls below.
WebBackend* g_backend = nullptr;
// The page's latest safe-area insets (left, top, right, bottom) in CSS pixels, once it
// reported any.
std::array<float, 4> g_safeArea{};
bool g_safeAreaReported = false;
std::function<std::string()> g_stateProbe;

void FlushNow() {
    EM_ASM({
        if (Module.kestrovaFlush) Module.kestrovaFlush();
    });
}

void OpenInNewTab(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

} // namespace

bool WebBackend::SetClipboardText(const std::string& text) {
    return EM_ASM_INT(
               {
                   if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
                   navigator.clipboard.writeText(UTF8ToString($0)).catch(function(e) {
                       console.warn("kestrova: the clipboard was refused: " + e);
                   });
                   return 1;
               },
               text.c_str()) != 0;
}

void WebBackend::SetStateProbe(std::function<std::string()> probe) {
    g_stateProbe = std::move(probe);
}

struct WebCallbacks {
    static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        static_cast<WebBackend*>(self)->OnVisibility(event->hidden != 0);
        return EM_FALSE;
    }
    static void PageHidden(bool hidden) {
        if (g_backend) g_backend->OnVisibility(hidden);
    }
};

} // namespace eng

// Called by the page (src/platform/web/page.js).
extern "C" {
// Insets that are not a number or not positive count as none.
EMSCRIPTEN_KEEPALIVE void kestrova_set_safe_area(float left, float top, float right, float bottom) {
    const auto inset = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    eng::g_safeArea = {inset(left), inset(top), inset(right), inset(bottom)};
    eng::g_safeAreaReported = true;
}
// pagehide (1) and pageshow (0): the page left, or back from the browser's page cache.
EMSCRIPTEN_KEEPALIVE void kestrova_page_hidden(int hidden) {
    eng::WebCallbacks::PageHidden(hidden != 0);
}
// The state probe's text, valid until the next call; empty without a probe.
EMSCRIPTEN_KEEPALIVE const char* kestrova_state() {
    static std::string text;
    text = eng::g_stateProbe ? eng::g_stateProbe() : std::string();
    return text.c_str();
}
}

namespace eng {

std::unique_ptr<WebBackend> WebBackend::Create(const SdlOptions& options) {
    std::unique_ptr<WebBackend> backend(new WebBackend());
    SdlOptions web = options;
    // The page sizes the canvas through its style; this size only stands until then.
    if (web.windowWidth <= 0 || web.windowHeight <= 0) {
        web.windowWidth = 360;
        web.windowHeight = 640;
    }
    web.vsync = true;
    web.pace = false; // the browser calls each frame when it is due
    web.icon = false;
    backend->m_soundAtFirstInput = web.audio;
    web.audio = false;
    if (!backend->Open(web)) return nullptr;
    // Replaces the SDL handler, whose window events would only arrive with the next
    // frame, which a hidden page does not get.
    emscripten_set_visibilitychange_callback(backend.get(), EM_FALSE, &WebCallbacks::Visibility);
    Application::SetUrlOpener(OpenInNewTab);
    Application::SetStorageFlusher([] { g_flushAsked.store(true); });
    Application::SetAssetsCheck(
        [] { return EM_ASM_INT({ return Module.kestrovaAssetsPresent ? 1 : 0; }) != 0; });
    TaskRunner::SetCurrent(backend->m_tasks.get());
    g_backend = backend.get();
    return backend;
}

WebBackend::WebBackend() : m_tasks(std::make_unique<QueuedTaskRunner>()) {}

WebBackend::~WebBackend() {
    if (g_backend == this) g_backend = nullptr;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    Application::SetUrlOpener(nullptr);
    Application::SetStorageFlusher(nullptr);
    Application::SetAssetsCheck(nullptr);
    TaskRunner::SetCurrent(nullptr);
}

void WebBackend::Run(std::function<bool(float)> frame, std::function<int()> finish) {
    m_frame = std::move(frame);
    m_finish = std::move(finish);
    m_lastTick = 0;
    BeginFrames();
    // Frame rate 0: the browser's animation frames; Run returns at once.
    emscripten_set_main_loop_arg(&WebBackend::Tick, this, 0, EM_FALSE);
}

void WebBackend::Tick(void* arg) {
    auto* self = static_cast<WebBackend*>(arg);
    const double now = emscripten_get_now();
    const int rate = Time::paceRate();
    // A page that was hidden resumes with one frame's time, not the time it was away.
    float dt = self->m_lastTick > 0 ? static_cast<float>((now - self->m_lastTick) / 1000.0) : 1.0f / rate;
    if (dt <= 0 || dt > 0.25f) dt = 1.0f / rate;
    self->m_lastTick = now;
    const bool go = self->m_frame(dt) && !self->closed();
    self->m_tasks->RunPending();
    self->EndFrame(go);
    if (g_flushAsked.exchange(false)) FlushNow();
    if (!self->m_firstFrameShown) {
        self->m_firstFrameShown = true;
        EM_ASM({
            if (Module.kestrovaFirstFrame) Module.kestrovaFirstFrame();
        });
    }
    if (go) return;

    emscripten_cancel_main_loop();
    self->EndFrames();
    // The finish function may destroy this back end: nothing of it is used after the call.
    auto frameFn = std::move(self->m_frame);
    auto finishFn = std::move(self->m_finish);
    const int code = finishFn ? finishFn() : 0;
    if (g_flushAsked.exchange(false)) FlushNow();
    EM_ASM(
        {
            if (Module.kestrovaEnded) Module.kestrovaEnded($0);
        },
        code);
}

void WebBackend::PollEvents(Engine& engine) {
    m_engine = &engine;
    if (m_soundAtFirstInput) {
        // Before the input is delivered, so that the sound it starts is heard.
        SDL_PumpEvents();
        auto pending = [](SDL_EventType type) {
            return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, type, type) > 0;
        };
        if (pending(SDL_KEYDOWN) || pending(SDL_MOUSEBUTTONDOWN) || pending(SDL_FINGERDOWN)) {
            m_soundAtFirstInput = false;
            OpenSound();
        }
    }
    SdlBackend::PollEvents(engine);
    ApplySafeArea();
}

void WebBackend::ApplySafeArea() {
    if (!g_safeAreaReported) return;
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS ||
        cssWidth <= 0)
        return;
    // The canvas keeps its CSS box's aspect: one scale for both directions.
    const float scale = static_cast<float>(Screen::width() / cssWidth);
    const std::array<float, 5> wanted{g_safeArea[0], g_safeArea[1], g_safeArea[2], g_safeArea[3], scale};
    if (wanted == m_appliedSafeArea) return;
    m_appliedSafeArea = wanted;
    Screen::SetSafeAreaInsets(g_safeArea[0] * scale, g_safeArea[1] * scale, g_safeArea[2] * scale,
                              g_safeArea[3] * scale);
}

void WebBackend::OnVisibility(bool hidden) {
    if (!m_engine) return;
    SetPaused(*m_engine, hidden);
    m_tasks->RunPending();
    if (g_flushAsked.exchange(false)) FlushNow();
}

} // namespace eng
