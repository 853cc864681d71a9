#pragma once
// How the render system draws a particle system: each live particle as a square of its
// size centred on its position (both in the system's simulation space, mapped to the
// world by particleToWorld()), in its colour, showing the system's sprite or, without
// one, a plain square.
#include "engine/render/Renderer.h"
#include "engine/ui/ScreenMap.h"

namespace eng {

class ParticleSystem;
class Sprite;

void AppendParticles(const ParticleSystem& system, const Sprite* sprite, DrawList& list,
                     const ScreenMap& map);

} // namespace eng
