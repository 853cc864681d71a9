#pragma once
// Which SDL renderer draws the window.
#include <SDL2/SDL.h>

#include <string>
#include <string_view>

namespace eng::sdl {

// Whether an OpenGL implementation, by the name it gives (GL_RENDERER), rasterises on
// the processor: Mesa's llvmpipe and softpipe, and the software renderers of other
// systems.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// GL_RENDERER of a renderer's OpenGL context; empty when it does not draw through OpenGL.
std::string GlRendererName(SDL_Renderer* renderer);

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;
    std::string why; // how it was chosen, for the log
};

// The window's renderer: the accelerated one, unless its OpenGL rasterises on the
// processor, where SDL's software renderer drawing straight into the window does the
// same 2D work for about a third of the processor time (no shading of every pixel through a
// general pipeline). A driver named by SDL_RENDER_DRIVER is used as given.
WindowRenderer CreateWindowRenderer(SDL_Window* window, bool vsync);

} // namespace eng::sdl
