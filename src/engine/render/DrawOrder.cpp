#include "engine/render/DrawOrder.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TreeVersion.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <tuple>

namespace eng {
namespace {
// The families an order holds (canvases are looked for first, apart).
constexpr ComponentKind kOrdered =
    ComponentKind(std::uint16_t(ComponentKind::Graphic) | std::uint16_t(ComponentKind::Drawable) |
                  std::uint16_t(ComponentKind::ParticleSystem) | std::uint16_t(ComponentKind::Camera));

int ParticleLayer(const ParticleSystem& ps) {
    // The settings name the layer, so its index is looked up at each call.
    return SortingLayer::IndexOf(ps.settings().sortingLayer);
}
} // namespace

const DrawOrder& DrawOrder::Current(const Engine& engine) {
    // One instance serves all callers, so an earlier reference shows the result of the latest
    // call, and asking for another engine rebuilds it.
    static DrawOrder shared;
    shared.Update(engine);
    return shared;
}

bool DrawOrder::Update(const Engine& engine) {
    // SortingHolds() must come last: it follows the stored pointers, which can be relied on only
    // while the tree is unchanged.
    if (m_engine == &engine && m_version == TreeVersion::current() && SortingHolds()) {
        for (const CanvasEntry& c : m_canvases)
            c.canvas->Refresh();
        return false;
    }
    Build(engine);
    return true;
}

bool DrawOrder::SortingHolds() const {
    for (std::size_t i = 0; i < m_cameras.size(); ++i)
        if (m_cameras[i]->depth() != m_cameraStates[i].depth ||
            m_cameras[i]->cullingMask() != m_cameraStates[i].cullingMask)
            return false;
    for (const CanvasEntry& c : m_canvases)
        if (c.canvas->sortingLayer() != c.sortingLayer || c.canvas->sortingOrder() != c.sortingOrder ||
            c.canvas->drawingCamera() != c.camera)
            return false;
    for (const DrawableEntry& d : m_drawables) {
        // An entry holds either a drawable or a particle system; the other pointer is null.
        if (d.drawable) {
            if (d.drawable->sortingLayer() != d.sortingLayer || d.drawable->sortingOrder() != d.sortingOrder)
                return false;
        } else if (ParticleLayer(*d.particles) != d.sortingLayer ||
                   d.particles->settings().sortingOrder != d.sortingOrder) {
            return false;
        }
    }
    return true;
}

void DrawOrder::Visit(GameObject* object, int canvas) {
    if (!object->activeSelf() || object->IsBeingDestroyed()) return;
    const std::uint32_t seq = m_seq++;
    const int outer = canvas;
    auto usable = [](const Component* c) { return c->enabled() && !c->IsBeingDestroyed(); };
    // The canvas first, so that a graphic on the canvas's own object belongs to it.
    if (canvas < 0) {
        for (auto& c : object->components()) {
            if (c->Is(ComponentKind::Canvas) && usable(c.get())) {
                auto* cv = static_cast<Canvas*>(c.get());
                cv->Refresh();
                canvas = int(m_canvases.size());
                m_canvases.push_back({cv, cv->drawingCamera(), seq, std::uint32_t(m_graphics.size()), 0,
                                      cv->sortingLayer(), cv->sortingOrder()});
                break;
            }
        }
    }
    for (auto& c : object->components()) {
        Component* comp = c.get();
        if (!comp->Is(kOrdered) || !usable(comp)) continue;
        if (comp->Is(ComponentKind::Graphic)) {
            if (canvas >= 0) m_graphics.push_back(static_cast<Graphic*>(comp));
        } else if (comp->Is(ComponentKind::Drawable)) {
            auto* d = static_cast<Drawable*>(comp);
            m_drawables.push_back({d, nullptr, seq, object->layer(), d->sortingLayer(), d->sortingOrder()});
        } else if (comp->Is(ComponentKind::ParticleSystem)) {
            auto* ps = static_cast<ParticleSystem*>(comp);
            m_drawables.push_back(
                {nullptr, ps, seq, object->layer(), ParticleLayer(*ps), ps->settings().sortingOrder});
        } else if (comp->Is(ComponentKind::Camera)) {
            auto* cam = static_cast<Camera*>(comp);
            m_cameras.push_back(cam);
            m_cameraSeq.push_back(seq);
            m_cameraStates.push_back({cam->depth(), cam->cullingMask()});
        }
    }
    for (std::size_t i = 0; i < object->childCount(); ++i)
        Visit(object->child(i), canvas);
    if (canvas != outer) {
        CanvasEntry& e = m_canvases[std::size_t(canvas)];
        e.graphicCount = std::uint32_t(m_graphics.size()) - e.firstGraphic;
    }
}

void DrawOrder::Build(const Engine& engine) {
    ++m_builds;
    m_engine = &engine;
    m_version = TreeVersion::current();
    m_seq = 0;
    m_cameras.clear();
    m_cameraSeq.clear();
    m_cameraStates.clear();
    m_canvases.clear();
    m_graphics.clear();
    m_drawables.clear();
    m_items.clear();
    m_passes.clear();
    engine.ForEachRoot([this](GameObject* o) { Visit(o, -1); });

    auto byKey = [](const Item& a, const Item& b) {
        return std::tie(a.sortingLayer, a.sortingOrder, a.seq) <
               std::tie(b.sortingLayer, b.sortingOrder, b.seq);
    };
    m_cameraOrder.clear();
    for (std::uint32_t i = 0; i < m_cameras.size(); ++i)
        m_cameraOrder.push_back(i);
    std::sort(m_cameraOrder.begin(), m_cameraOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::make_pair(m_cameraStates[a].depth, m_cameraSeq[a]) <
               std::make_pair(m_cameraStates[b].depth, m_cameraSeq[b]);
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
            if (c.camera == cam) m_items.push_back({true, i, c.sortingLayer, c.sortingOrder, c.seq});
        }
        std::sort(m_items.begin() + first, m_items.end(), byKey);
        m_passes.push_back({cam, first, std::uint32_t(m_items.size()) - first});
    }
    // Overlays: by sorting order alone (the layer plays no part above the cameras).
    const auto first = std::uint32_t(m_items.size());
    for (std::uint32_t i = 0; i < m_canvases.size(); ++i) {
        const CanvasEntry& c = m_canvases[i];
        if (!c.camera) m_items.push_back({true, i, 0, c.sortingOrder, c.seq});
    }
    std::sort(m_items.begin() + first, m_items.end(), byKey);
    m_passes.push_back({nullptr, first, std::uint32_t(m_items.size()) - first});
}

} // namespace eng
