#include "engine/render/RenderSystem.h"

#include "engine/anim/ParticleDrawing.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace eng {

const Sprite* RenderSystem::ParticleSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = m_particleSprites.find(name);
    // The result is stored even when nothing was found, so a name is looked up only once. Callers
    // borrow the pointer from the stored entry.
    if (it == m_particleSprites.end()) it = m_particleSprites.emplace(name, Sprite::Find(name)).first;
    return it->second.get();
}

void RenderSystem::BuildDrawList() {
    // Emptied before the engine is checked, so without an engine Render() submits an empty list,
    // not the previous one.
    m_list.Clear();
    Engine* engine = Engine::Current();
    if (!engine) return;
    const DrawOrder& order = DrawOrder::Current(*engine);
    const auto& items = order.items();
    for (const DrawOrder::Pass& pass : order.passes()) {
        // The overlay pass keeps this map; a camera pass replaces it with its own.
        ScreenMap map = OverlayScreenMap();
        if (pass.camera) {
            map = pass.camera->screenMap();
            if (pass.camera->clearFlags() == CameraClearFlags::SolidColor) {
                const Rect px = pass.camera->pixelRect();
                DrawCommand& clear = m_list.commands.emplace_back();
                clear.kind = DrawKind::Clear;
                clear.source = pass.camera->GetInstanceID();
                clear.color = pass.camera->backgroundColor();
                // Viewports are measured from the bottom, the clear area from the top: on a screen
                // 1080 high, a viewport at y 540 and 540 high starts at 1080 - 1080 = 0.
                clear.area = {px.x, float(Screen::height()) - (px.y + px.h), px.w, px.h};
            }
        }
        for (std::uint32_t i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
            const DrawOrder::Item& item = items[i];
            if (!item.isCanvas) {
                const DrawOrder::DrawableEntry& d = order.drawables()[item.index];
                if (d.drawable) {
                    d.drawable->AppendDraw(m_list, map);
                } else if (!d.particles->particles().empty()) {
                    AppendParticles(*d.particles, ParticleSprite(d.particles->settings().sprite), m_list,
                                    map);
                }
                continue;
            }
            const DrawOrder::CanvasEntry& c = order.canvases()[item.index];
            for (std::uint32_t g = c.firstGraphic; g < c.firstGraphic + c.graphicCount; ++g)
                order.graphics()[g]->AppendDraw(m_list, map);
        }
    }
}

void RenderSystem::Render() {
    Renderer* r = Renderer::Current();
    if (!r || !r->TakesDrawLists()) return;
    BuildDrawList();
    r->Submit(m_list);
}

} // namespace eng
