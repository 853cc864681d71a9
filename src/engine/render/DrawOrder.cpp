#include "engine/render/DrawOrder.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <tuple>

namespace eng {

void DrawOrder::Visit(GameObject* object, int parentCanvas) {
    if (!object->activeSelf() || object->IsBeingDestroyed()) return;
    const std::uint32_t seq = m_seq++;
    int canvas = parentCanvas;
    auto usable = [](const Component* c) { return c->enabled() && !c->IsBeingDestroyed(); };
    // The canvas first, so that a graphic on the canvas's own object belongs to it.
    if (canvas < 0) {
        for (auto& c : object->components()) {
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && usable(cv)) {
                cv->Refresh();
                canvas = int(m_canvases.size());
                m_canvases.push_back({cv, cv->drawingCamera(), seq, std::uint32_t(m_graphics.size()), 0});
                break;
            }
        }
    }
    for (auto& c : object->components()) {
        Component* comp = c.get();
        if (!usable(comp)) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (canvas >= 0) m_graphics.push_back(g);
        } else if (auto* d = dynamic_cast<Drawable*>(comp)) {
            m_drawables.push_back({d, nullptr, seq, object->layer(), d->sortingLayer(), d->sortingOrder()});
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
            const auto& settings = ps->settings();
            if (!ps->particles().empty())
                m_drawables.push_back({nullptr, ps, seq, object->layer(),
                                       SortingLayer::IndexOf(settings.sortingLayer), settings.sortingOrder});
        } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
            m_cameras.push_back(cam);
            m_cameraSeq.push_back(seq);
        }
    }
    for (std::size_t i = 0; i < object->childCount(); ++i)
        Visit(object->child(i), canvas);
    if (canvas != parentCanvas) {
        CanvasEntry& e = m_canvases[std::size_t(canvas)];
        e.graphicCount = std::uint32_t(m_graphics.size()) - e.firstGraphic;
    }
}

void DrawOrder::Build(const Engine& engine) {
    m_seq = 0;
    m_cameras.clear();
    m_cameraSeq.clear();
    m_canvases.clear();
    m_graphics.clear();
    m_drawables.clear();
    m_items.clear();
    m_passes.clear();
    engine.ForEachObject([this](GameObject* o) {
        if (!o->parent()) Visit(o, -1);
    });

    auto byKey = [](const Item& a, const Item& b) {
        return std::tie(a.sortingLayer, a.sortingOrder, a.seq) <
               std::tie(b.sortingLayer, b.sortingOrder, b.seq);
    };
    m_cameraOrder.clear();
    for (std::uint32_t i = 0; i < m_cameras.size(); ++i)
        m_cameraOrder.push_back(i);
    std::sort(m_cameraOrder.begin(), m_cameraOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::make_pair(m_cameras[a]->depth(), m_cameraSeq[a]) <
               std::make_pair(m_cameras[b]->depth(), m_cameraSeq[b]);
    });
    for (std::uint32_t ci : m_cameraOrder) {
        Camera* cam = m_cameras[ci];
        const auto first = std::uint32_t(m_items.size());
        for (std::uint32_t i = 0; i < m_drawables.size(); ++i) {
            const DrawableEntry& d = m_drawables[i];
            if (cam->SeesLayer(d.objectLayer))
                m_items.push_back({false, i, d.sortingLayer, d.sortingOrder, d.seq});
        }
        for (std::uint32_t i = 0; i < m_canvases.size(); ++i) {
            const CanvasEntry& c = m_canvases[i];
            if (c.camera == cam)
                m_items.push_back({true, i, c.canvas->sortingLayer(), c.canvas->sortingOrder(), c.seq});
        }
        std::sort(m_items.begin() + first, m_items.end(), byKey);
        m_passes.push_back({cam, first, std::uint32_t(m_items.size()) - first});
    }
    // Overlays: by sorting order alone (the layer plays no part above the cameras).
    const auto first = std::uint32_t(m_items.size());
    for (std::uint32_t i = 0; i < m_canvases.size(); ++i) {
        const CanvasEntry& c = m_canvases[i];
        if (!c.camera) m_items.push_back({true, i, 0, c.canvas->sortingOrder(), c.seq});
    }
    std::sort(m_items.begin() + first, m_items.end(), byKey);
    m_passes.push_back({nullptr, first, std::uint32_t(m_items.size()) - first});
}

} // namespace eng
