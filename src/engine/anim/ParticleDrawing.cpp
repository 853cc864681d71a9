/*
 * Turns live particles into image draw commands, one per visible particle in the system's order,
 * with the corners taken from simulation space through the world to the window.
 */
#include "engine/anim/ParticleDrawing.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace eng {

void AppendParticles(const ParticleSystem& system, const Sprite* sprite, DrawList& list,
                     const ScreenMap& map) {
    const Affine toWorld = system.particleToWorld();
    if (!sprite) sprite = Sprite::White().get();
    for (const Particle& p : system.particles()) {
        // A fully transparent or sizeless particle would show nothing, so no command is spent on
        // it.
        if (p.color.a <= 0 || p.size <= 0) continue;
        const float h = p.size / 2;
        const Vec3 c = p.position;
        // The corners run round the square: size 2 at (5, 3) gives (4, 2), (4, 4), (6, 4), (6, 2).
        const Vec3 local[4] = {{c.x - h, c.y - h, c.z},
                               {c.x - h, c.y + h, c.z},
                               {c.x + h, c.y + h, c.z},
                               {c.x + h, c.y - h, c.z}};
        DrawCommand& cmd = list.commands.emplace_back();
        cmd.kind = DrawKind::Image;
        cmd.source = system.GetInstanceID();
        cmd.color = p.color;
        for (std::size_t i = 0; i < 4; ++i)
            cmd.corners[i] = map.ToWindow(toWorld.Apply(local[i]));
        cmd.texture = sprite->texture();
        cmd.texels = sprite->rect();
    }
}

} // namespace eng
