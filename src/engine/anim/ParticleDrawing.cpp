#include "engine/anim/ParticleDrawing.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace eng {

void AppendParticles(const ParticleSystem& a_rSystem, const Sprite* a_pSprite, DrawList& a_rList,
                     const ScreenMap& a_rMap) {
    const Affine toWorld = a_rSystem.particleToWorld();
    const Sprite* sprite = a_pSprite ? a_pSprite : Sprite::White().get();
    for (const Particle& p : a_rSystem.particles()) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        const float h = p.size / 2;
        const Vec3 c = p.position;
        const Vec3 local[4] = {{c.x - h, c.y - h, c.z},
                               {c.x - h, c.y + h, c.z},
                               {c.x + h, c.y + h, c.z},
                               {c.x + h, c.y - h, c.z}};
        DrawCommand& cmd = a_rList.commands.emplace_back();
        cmd.kind = DrawKind::Image;
        cmd.source = a_rSystem.GetInstanceID();
        cmd.color = p.color;
        for (std::size_t i = 0; i < 4; ++i)
            cmd.corners[i] = a_rMap.ToWindow(toWorld.Apply(local[i]));
        cmd.texture = sprite->texture();
        cmd.texels = sprite->rect();
    }
}

} // namespace eng
