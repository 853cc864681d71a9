#pragma once
// Triangles SDL's software renderer fills correctly. It fills a textured triangle in 32-bit
// fixed point (half pixels) and multiplies a source coordinate by the triangle's doubled
// area there without widening: a triangle large against its texture's coordinates (the
// celebration's glow, turning and growing to 700 pixels across, from a 1,400-pixel atlas)
// overflows that product and reads far outside the texture. Coordinates far off the target
// overflow its edge arithmetic the same way.
#include <SDL2/SDL.h>

#include <vector>

namespace eng::sdl {

// Whether the software renderer fills the triangle (three vertices) within the range of
// its arithmetic; texture is the size of its texture ({0, 0} for none).
bool FitsSoftwareRenderer(const SDL_Vertex* triangle, SDL_Point texture);

// Appends the triangle to out as it is when it fits; else the part of it inside a target
// of that size, cut into pieces that fit (each halved along its longest side, so that
// texture coordinates and colours stay linear across the cuts).
void AppendSoftwareTriangle(const SDL_Vertex* triangle, SDL_Point texture, SDL_Point target,
                            std::vector<SDL_Vertex>& out);

} // namespace eng::sdl
