#include "platform/sdl/WindowRenderer.h"

#include <SDL2/SDL_syswm.h>

#include <array>
#include <string_view>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace eng::sdl {
namespace {

SDL_Renderer* CreateSoftware(SDL_Window* window, bool vsync) {
    // The window's pixels go to the display as they are, not through an OpenGL texture
    // (which would bring the processor's rasteriser back for every frame). A value set
    // by the user is kept.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // This renderer smooths a scaled copy only slowly: its textures scale without
    // smoothing, and the images that stay at one scale are smoothed once (ScaledCopies).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
}

} // namespace

std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        !std::string_view(info.name).starts_with("opengl"))
        return {};
    // The renderer's context is current once the renderer exists.
    using GetString = const unsigned char*(SDLCALL*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::optional<bool> DisplayDrawsOpenGlOnACard(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return {};
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(wm.info.x11.display, extension, &opcode, &event, &error)) return true;
    }
    return false;
#else
    (void)window;
    return {};
#endif
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 5> kNames = {"llvmpipe", "softpipe", "Software Rasterizer",
                                                        "Basic Render Driver", "Apple Software Renderer"};
    for (std::string_view name : kNames)
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

WindowRenderer CreateWindowRenderer(SDL_Window* window, bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && *driver) {
        SDL_Renderer* renderer = std::string_view(driver) == "software"
                                     ? CreateSoftware(window, vsync)
                                     : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
        if (!renderer) renderer = CreateSoftware(window, vsync);
        return {renderer, std::string("SDL_RENDER_DRIVER=") + driver};
    }
    if (DisplayDrawsOpenGlOnACard(window) == false)
        return {CreateSoftware(window, vsync), "the display draws OpenGL only on the processor"};
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync)) {
        const std::string gl = GlRendererName(renderer);
        if (!IsSoftwareRasteriser(gl)) return {renderer, gl.empty() ? "accelerated" : "OpenGL " + gl};
        SDL_DestroyRenderer(renderer);
        return {CreateSoftware(window, vsync), "OpenGL " + gl + " rasterises on the processor"};
    }
    return {CreateSoftware(window, vsync), "no accelerated renderer"};
}

} // namespace eng::sdl
