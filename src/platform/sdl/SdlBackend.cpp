#include "platform/sdl/SdlBackend.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/FontCatalog.h"
#include "platform/sdl/Gamepads.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/WindowRenderer.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace eng {
namespace {
// The most threads the software rasteriser is given (see Open).
constexpr unsigned kRasteriserThreads = 4;

// True when a good part of the rectangle (screen points) is on one of the displays.
bool OnADisplay(const SDL_Rect& place) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{}, common{};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&place, &bounds, &common) &&
            common.w >= 64 && common.h >= 64)
            return true;
    }
    return false;
}
} // namespace

SdlBackend::SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Open(options)) return nullptr;
    return backend;
}

bool SdlBackend::Open(const SdlOptions& options) {
    m_options = options;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "kestrova: no display: %s\n", SDL_GetError());
        return false;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "kestrova: cannot start the font renderer: %s\n", TTF_GetError());
        return false;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0)
        Screen::SetCurrentResolution({mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60});
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
    int w = options.windowWidth, h = options.windowHeight;
    if ((w <= 0 || h <= 0) && options.placement) {
        w = options.placement->width;
        h = options.placement->height;
    }
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 720, 1280};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        w = static_cast<int>(usable.h * 0.9 * 0.5625);
        h = static_cast<int>(usable.h * 0.9);
    }
    const bool fullScreen = options.placement && options.placement->fullScreen;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The last position only while it is on a display (one may have been unplugged since).
    const bool placed = options.placement && OnADisplay({options.placement->x, options.placement->y, w, h});
    const int x = placed ? options.placement->x : int(SDL_WINDOWPOS_CENTERED);
    const int y = placed ? options.placement->y : int(SDL_WINDOWPOS_CENTERED);
    m_window = SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags);
    if (!m_window) {
        std::fprintf(stderr, "kestrova: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    NoteWindowedPlace();
    if (fullScreen) m_windowed = {x, y, w, h, false}; // leaving full screen goes back there
    // Mesa's software rasteriser starts a thread per core; a 2D game at 60 frames a second
    // needs a few, and more only add overhead. A value set by the user is kept.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    SDL_setenv("LP_NUM_THREADS", std::to_string(std::clamp(cores / 2, 1u, kRasteriserThreads)).c_str(), 0);
    const sdl::WindowRenderer chosen = sdl::CreateWindowRenderer(m_window, options.vsync);
    m_sdlRenderer = chosen.renderer;
    if (!m_sdlRenderer) {
        std::fprintf(stderr, "kestrova: cannot draw to the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_sdlRenderer, &info);
    m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(fmt::format("Renderer {} ({}), vsync {}", info.name ? info.name : "?", chosen.why, m_vsync));
    SDL_SetRenderDrawBlendMode(m_sdlRenderer, SDL_BLENDMODE_BLEND);
    UpdateDrawableSize();

    m_fonts = std::make_unique<sdl::FontCatalog>();
    // Han characters take the regional forms of the system's language.
    const std::string& language = Application::systemLanguage();
    if (language == "ChineseTraditional")
        m_fonts->SetHanLocale(sdl::HanLocale::TraditionalChinese);
    else if (language == "Japanese")
        m_fonts->SetHanLocale(sdl::HanLocale::Japanese);
    else if (language == "Korean")
        m_fonts->SetHanLocale(sdl::HanLocale::Korean);
    const std::filesystem::path assets =
        options.assetDir.empty() ? Application::assetPath() : options.assetDir;
    if (!assets.empty()) {
        m_fonts->LoadManifest(assets / "Fonts" / "manifest.json");
        if (options.icon) SetIcon(assets.string());
    }
    m_texts = std::make_unique<sdl::TextCache>(m_sdlRenderer, *m_fonts);
    m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer, *m_fonts, *m_texts);
    if (options.audio) m_sdlAudio = SdlAudio::Open();
    if (!m_sdlAudio) m_nullAudio = std::make_unique<NullAudio>();
    m_gamepads = std::make_unique<sdl::Gamepads>();
    if (!m_gamepads->Open()) m_gamepads.reset();
    return true;
}

void SdlBackend::SetIcon(const std::string& assetDir) {
    const std::string path = assetDir + "/Icons/kestrova-64.png";
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
        Log::Warning(fmt::format("No window icon {}: {}", path, IMG_GetError()));
        return;
    }
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::NoteWindowedPlace() {
    if (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
    SDL_GetWindowSize(m_window, &m_windowed.width, &m_windowed.height);
}

std::optional<WindowPlacement> SdlBackend::windowPlacement() const {
    WindowPlacement place = m_windowed;
    place.fullScreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
    return place;
}

std::size_t SdlBackend::gamepadCount() const {
    return m_gamepads ? m_gamepads->count() : 0;
}

SdlBackend::~SdlBackend() {
    if (AudioDevice::Current() == audio()) AudioDevice::SetCurrent(nullptr);
    m_sdlAudio.reset();
    m_nullAudio.reset();
    m_gamepads.reset();
    if (Renderer::Current() == m_renderer.get()) Renderer::SetCurrent(nullptr);
    m_renderer.reset();
    m_texts.reset();
    m_fonts.reset();
    if (TTF_WasInit()) TTF_Quit();
    if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit(); // also SDL's own services (D-Bus)
}

void SdlBackend::UpdateDrawableSize() {
    if (SDL_GetRendererOutputSize(m_sdlRenderer, &m_pixelWidth, &m_pixelHeight) != 0)
        SDL_GetWindowSize(m_window, &m_pixelWidth, &m_pixelHeight);
    if (m_pixelWidth != Screen::width() || m_pixelHeight != Screen::height())
        Screen::SetSize(m_pixelWidth, m_pixelHeight);
    Screen::SetFullScreenState((SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0);
}

void SdlBackend::ApplyResolutionRequest() {
    const auto request = Screen::TakeResolutionRequest();
    if (!request) return;
    // A size given on the command line, or the one the window had last time, wins over
    // the game's own request; a request of full screen alone (F11) is always applied.
    const bool sized = request->width > 0 && request->height > 0;
    if (sized && ((m_options.windowWidth > 0 && m_options.windowHeight > 0) || m_options.placement)) return;
    if (request->fullScreen) NoteWindowedPlace();
    const bool wasFullScreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(m_window, request->fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back from full screen, the window takes the place it had (not every desktop does it).
    if (wasFullScreen && !request->fullScreen && !sized) {
        SDL_SetWindowSize(m_window, m_windowed.width, m_windowed.height);
        SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
    }
    if (!request->fullScreen && sized) {
        SDL_SetWindowSize(m_window, request->width, request->height);
        SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    UpdateDrawableSize();
}

Renderer* SdlBackend::renderer() {
    return m_renderer.get();
}

bool SdlBackend::OpenSound() {
    if (m_sdlAudio) return true;
    m_sdlAudio = SdlAudio::Open(m_nullAudio ? m_nullAudio->nextVoice() : 1);
    if (!m_sdlAudio) return false;
    // The silent device stays: the voices it gave out are asked after until they end.
    if (AudioDevice::Current() == m_nullAudio.get()) AudioDevice::SetCurrent(m_sdlAudio.get());
    return true;
}

AudioDevice* SdlBackend::audio() {
    if (m_sdlAudio) return m_sdlAudio.get();
    return m_nullAudio.get();
}

void SdlBackend::BeginFrames() {
    // Frames that draw what the window already shows are not drawn nor shown again.
    m_renderer->SetSkipUnchanged(true);
    m_renderer->Invalidate();
}

void SdlBackend::EndFrame(bool show) {
    const bool drawn = m_renderer->frameDrawn();
    if (drawn) m_texts->EndFrame(); // a still screen keeps its texts
    // The last frame stays in the back buffer, unshown, for SaveScreenshot.
    if (!show) {
        if (!drawn) m_renderer->Redraw();
        return;
    }
    if (drawn) SDL_RenderPresent(m_sdlRenderer);
}

void SdlBackend::EndFrames() {
    m_renderer->SetSkipUnchanged(false);
}

void SdlBackend::Run(std::function<bool(float)> frame, std::function<int()> finish) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t last = SDL_GetPerformanceCounter();
    m_nextDeadline = 0;
    bool first = true;
    BeginFrames();
    while (true) {
        const std::uint64_t start = SDL_GetPerformanceCounter();
        const int rate = Time::paceRate();
        // Without pacing (a screenshot run) frames step the game by a fixed period, as
        // headless runs do: unchanged frames are not presented, so nothing would hold them
        // to the display's rate and real-clock steps would leave game time standing still.
        const float dt = first || !m_options.pace ? 1.0f / rate : static_cast<float>((start - last) / freq);
        first = false;
        last = start;
        const bool go = frame(dt) && !m_closed;
        EndFrame(go);
        if (!go) break;
        WaitForNextFrame(start);
    }
    EndFrames();
    if (finish) finish();
}

void SdlBackend::WaitForNextFrame(std::uint64_t frameStart) {
    if (!m_options.pace) return;
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    const int rate = Time::paceRate();
    const std::uint64_t period = freq / static_cast<std::uint64_t>(rate);
    // Deadlines follow each other by one period so that the rate holds on average; after
    // a stall of more than a period the schedule restarts from now.
    if (m_nextDeadline == 0 || m_nextDeadline + period < frameStart) m_nextDeadline = frameStart;
    m_nextDeadline += period;
    for (;;) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= m_nextDeadline) break;
        // Sleeps, never spins, to the microsecond (a whole-millisecond sleep ends up to a
        // millisecond late, which shows in the intervals between frames); the next deadline
        // still follows the schedule.
        const std::uint64_t us = (m_nextDeadline - now) * 1000000 / freq;
        std::this_thread::sleep_for(std::chrono::microseconds(std::max<std::uint64_t>(us, 1)));
    }
}

namespace {
KeyCode KeyOf(SDL_Keycode k, Uint16 mod) {
    // Alt+Enter is the desktop's other full-screen key.
    if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (mod & KMOD_ALT)) return KeyCode::F11;
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_PAUSE:
        return KeyCode::Pause;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return KeyCode::LeftShift;
    default:
        return KeyCode::None;
    }
}
} // namespace

Vec2 SdlBackend::ToPixels(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const float sx = w > 0 ? float(m_pixelWidth) / w : 1, sy = h > 0 ? float(m_pixelHeight) / h : 1;
    return {(x + 0.5f) * sx, (y + 0.5f) * sy};
}

void SdlBackend::UpdatePause(Engine& engine) {
    // The window's state, not the event: opening a window hides and shows it again on
    // some systems, and that is no pause. A hidden test window never pauses.
    if (m_options.hidden) return;
    const bool away = (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
    SetPaused(engine, away || !m_focused);
}

void SdlBackend::SetPaused(Engine& engine, bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    engine.SendApplicationPause(paused);
}

void SdlBackend::PollEvents(Engine& engine) {
    ApplyResolutionRequest();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const bool closing =
            e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
        if (closing) {
            if (!m_closed) {
                // The pause first, so that a running game is saved as when the app goes to
                // the background, then the quit.
                SetPaused(engine, true);
                engine.Quit();
                m_closed = true;
            }
            break; // nothing after the close is delivered
        }
        switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as the mouse too (SDL turns the first finger into it).
            if (e.button.button == SDL_BUTTON_LEFT && !m_pointerDown) {
                m_pointerDown = true;
                m_pointer = ToPixels(e.button.x, e.button.y);
                SDL_CaptureMouse(SDL_TRUE); // follow a drag that leaves the window
                Input::PushPointerDown(m_pointer);
            }
            break;
        case SDL_MOUSEMOTION:
            m_pointer = ToPixels(e.motion.x, e.motion.y);
            Input::PushPointerMove(m_pointer);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && m_pointerDown) {
                m_pointerDown = false;
                m_pointer = ToPixels(e.button.x, e.button.y);
                SDL_CaptureMouse(SDL_FALSE);
                Input::PushPointerUp(m_pointer);
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat)
                if (const KeyCode k = KeyOf(e.key.keysym.sym, e.key.keysym.mod); k != KeyCode::None)
                    Input::PushKeyDown(k);
            break;
        case SDL_KEYUP:
            if (const KeyCode k = KeyOf(e.key.keysym.sym, e.key.keysym.mod); k != KeyCode::None)
                Input::PushKeyUp(k);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(engine, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(engine, false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                UpdatePause(engine);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Application::SetFocused(true);
                m_focused = true;
                UpdatePause(engine);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Application::SetFocused(false);
                m_focused = false;
                UpdatePause(engine);
                // A press the window will not see the end of ends here.
                if (m_pointerDown) {
                    m_pointerDown = false;
                    Input::PushPointerUp(m_pointer);
                }
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateDrawableSize();
                NoteWindowedPlace();
                m_renderer->Invalidate();
                break;
            case SDL_WINDOWEVENT_MOVED:
                NoteWindowedPlace();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                m_renderer->Invalidate();
                break;
            default:
                break;
            }
            break;
        default:
            if (m_gamepads) m_gamepads->HandleEvent(e);
            break;
        }
        if (m_closed) break;
    }
}

bool SdlBackend::ReadPixels(std::vector<std::uint32_t>& pixels, int& w, int& h) {
    UpdateDrawableSize();
    w = m_pixelWidth;
    h = m_pixelHeight;
    if (w <= 0 || h <= 0) return false;
    pixels.resize(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(m_sdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
        Log::Warning(fmt::format("Cannot read the window's pixels: {}", SDL_GetError()));
        return false;
    }
    return true;
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) return false;
    for (auto& p : pixels)
        p |= 0xFF000000u; // the window is opaque
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error(fmt::format("Cannot write the screenshot {}: {}", path, SDL_GetError()));
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

bool SdlBackend::OpenURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool SdlBackend::SetClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace eng
