#pragma once
// Which SDL renderer draws the window.
#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace eng::sdl {

// Whether an OpenGL implementation, by the name it gives (GL_RENDERER), rasterises on
// the processor: Mesa's llvmpipe and softpipe, and the software renderers of other
// systems.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// GL_RENDERER of a renderer's OpenGL context; empty when it does not draw through OpenGL.
std::string GlRendererName(SDL_Renderer* renderer);

// Whether the window's display can have OpenGL drawn by a graphics card: false for an X
// display that offers none of the ways to (DRI3, DRI2, NVIDIA's own GLX), such as Xvfb,
// VNC or a remote display, where OpenGL can only be Mesa's rasteriser on the processor;
// nothing when the display does not say (another video driver).
std::optional<bool> DisplayDrawsOpenGlOnACard(SDL_Window* window);

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;
    std::string why; // how it was chosen, for the log
};

// The window's renderer: the accelerated one, unless its OpenGL rasterises on the
// processor, where SDL's software renderer drawing straight into the window does the
// same 2D work for about a third of the processor time (no shading of every pixel through a
// general pipeline). A display that cannot have OpenGL drawn by a card gets the software
// renderer at once, without loading the OpenGL driver (Mesa and LLVM, some 60 MB that
// stay mapped once loaded); elsewhere the accelerated renderer is made and its OpenGL
// asked for its name. A driver named by SDL_RENDER_DRIVER is used as given.
WindowRenderer CreateWindowRenderer(SDL_Window* window, bool vsync);

} // namespace eng::sdl
