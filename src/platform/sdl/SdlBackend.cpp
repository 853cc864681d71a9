#include "platform/sdl/SdlBackend.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/sdl/FontCatalog.h"
#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <charconv>
#include <cstdio>
#include <filesystem>

namespace eng {

std::optional<std::pair<int, int>> ParseWindowSize(std::string_view s) {
    const auto x = s.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const auto a = std::from_chars(s.data(), s.data() + x, w);
    const auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    if (a.ec != std::errc() || a.ptr != s.data() + x || b.ec != std::errc() || b.ptr != s.data() + s.size() ||
        w <= 0 || h <= 0)
        return std::nullopt;
    return std::pair{w, h};
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Open(options)) return nullptr;
    return backend;
}

bool SdlBackend::Open(const SdlOptions& options) {
    m_oOptions = options;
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
    int w = options.windowWidth, h = options.windowHeight;
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 720, 1280};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        w = static_cast<int>(usable.h * 0.9 * 0.5625);
        h = static_cast<int>(usable.h * 0.9);
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    m_pWindow =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m_pWindow) {
        std::fprintf(stderr, "kestrova: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!m_pRenderer) m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!m_pRenderer) {
        std::fprintf(stderr, "kestrova: cannot draw to the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_pRenderer, &info);
    m_bVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(fmt::format("Renderer {} ({}), vsync {}", info.name ? info.name : "?",
                          (info.flags & SDL_RENDERER_ACCELERATED) ? "hardware" : "software", m_bVsync));
    SDL_SetRenderDrawBlendMode(m_pRenderer, SDL_BLENDMODE_BLEND);
    UpdateDrawableSize();

    m_oFonts = std::make_unique<sdl::FontCatalog>();
    const std::filesystem::path assets =
        options.assetDir.empty() ? Application::assetPath() : options.assetDir;
    if (!assets.empty()) m_oFonts->LoadManifest(assets / "Fonts" / "manifest.json");
    m_oTexts = std::make_unique<sdl::TextCache>(m_pRenderer, *m_oFonts);
    return true;
}

SdlBackend::~SdlBackend() {
    m_oTexts.reset();
    m_oFonts.reset();
    if (TTF_WasInit()) TTF_Quit();
    if (m_pRenderer) SDL_DestroyRenderer(m_pRenderer);
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void SdlBackend::UpdateDrawableSize() {
    if (SDL_GetRendererOutputSize(m_pRenderer, &m_nPixelWidth, &m_nPixelHeight) != 0)
        SDL_GetWindowSize(m_pWindow, &m_nPixelWidth, &m_nPixelHeight);
}

Renderer* SdlBackend::renderer() {
    return nullptr;
}

AudioDevice* SdlBackend::audio() {
    return nullptr;
}

void SdlBackend::Run(const std::function<bool(float)>& frame) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t last = SDL_GetPerformanceCounter();
    m_nNextDeadline = 0;
    bool first = true;
    while (true) {
        const std::uint64_t start = SDL_GetPerformanceCounter();
        const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        const float dt = first ? 1.0f / rate : static_cast<float>((start - last) / freq);
        first = false;
        last = start;
        const bool go = frame(dt);
        m_oTexts->EndFrame();
        // The last frame stays in the back buffer, unshown, for SaveScreenshot.
        if (!go || m_bClosed) break;
        SDL_RenderPresent(m_pRenderer);
        WaitForNextFrame(start);
    }
}

void SdlBackend::WaitForNextFrame(std::uint64_t frameStart) {
    if (!m_oOptions.pace) return;
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    const std::uint64_t period = freq / static_cast<std::uint64_t>(rate);
    // Deadlines follow each other by one period so that the rate holds on average; after
    // a stall of more than a period the schedule restarts from now.
    if (m_nNextDeadline == 0 || m_nNextDeadline + period < frameStart) m_nNextDeadline = frameStart;
    m_nNextDeadline += period;
    for (;;) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= m_nNextDeadline) break;
        const std::uint64_t ms = (m_nNextDeadline - now) * 1000 / freq;
        SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 0);
    }
}

void SdlBackend::SetPaused(Engine& engine, bool paused) {
    if (paused == m_bPaused) return;
    m_bPaused = paused;
    engine.SendApplicationPause(paused);
}

void SdlBackend::PollEvents(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            if (!m_bClosed) {
                // The pause first, so that a running game is saved as when the app goes to
                // the background, then the quit.
                SetPaused(engine, true);
                engine.Quit();
                m_bClosed = true;
            }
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
                SetPaused(engine, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                SetPaused(engine, false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Application::SetFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Application::SetFocused(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateDrawableSize();
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
        if (m_bClosed) break;
    }
}

bool SdlBackend::ReadPixels(std::vector<std::uint32_t>& pixels, int& w, int& h) {
    UpdateDrawableSize();
    w = m_nPixelWidth;
    h = m_nPixelHeight;
    if (w <= 0 || h <= 0) return false;
    pixels.resize(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(m_pRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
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

} // namespace eng
