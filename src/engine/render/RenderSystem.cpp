#include "engine/render/RenderSystem.h"

#include "engine/anim/ParticleDrawing.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace eng {

const Sprite* RenderSystem::ParticleSprite(const std::string& a_oName) {
    if (a_oName.empty()) return nullptr;
    auto it = m_oParticleSprites.find(a_oName);
    if (it == m_oParticleSprites.end()) it = m_oParticleSprites.emplace(a_oName, Sprite::Find(a_oName)).first;
    return it->second.get();
}

void RenderSystem::BuildDrawList() {
    m_oList.Clear();
    Engine* engine = Engine::Current();
    if (!engine) return;
    m_oOrder.Build(*engine);
    const auto& items = m_oOrder.items();
    for (const DrawOrder::Pass& pass : m_oOrder.passes()) {
        ScreenMap map = OverlayScreenMap();
        if (pass.camera) {
            map = pass.camera->screenMap();
            if (pass.camera->clearFlags() == CameraClearFlags::SolidColor) {
                const Rect px = pass.camera->pixelRect();
                DrawCommand& clear = m_oList.commands.emplace_back();
                clear.kind = DrawKind::Clear;
                clear.source = pass.camera->GetInstanceID();
                clear.color = pass.camera->backgroundColor();
                clear.area = {px.x, float(Screen::height()) - (px.y + px.h), px.w, px.h};
            }
        }
        for (std::uint32_t i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
            const DrawOrder::Item& item = items[i];
            if (!item.isCanvas) {
                const DrawOrder::DrawableEntry& d = m_oOrder.drawables()[item.index];
                if (d.drawable) {
                    d.drawable->AppendDraw(m_oList, map);
                } else {
                    AppendParticles(*d.particles, ParticleSprite(d.particles->settings().sprite), m_oList,
                                    map);
                }
                continue;
            }
            const DrawOrder::CanvasEntry& c = m_oOrder.canvases()[item.index];
            for (std::uint32_t g = c.firstGraphic; g < c.firstGraphic + c.graphicCount; ++g)
                m_oOrder.graphics()[g]->AppendDraw(m_oList, map);
        }
    }
}

void RenderSystem::Render() {
    BuildDrawList();
    if (Renderer* r = Renderer::Current()) r->Submit(m_oList);
}

} // namespace eng
