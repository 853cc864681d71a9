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

void DrawOrder::Visit(GameObject* a_pObject, int a_nCanvas) {
    if (!a_pObject->activeSelf() || a_pObject->IsBeingDestroyed()) return;
    const std::uint32_t seq = m_nSeq++;
    int canvas = a_nCanvas;
    auto usable = [](const Component* c) { return c->enabled() && !c->IsBeingDestroyed(); };
    // The canvas first, so that a graphic on the canvas's own object belongs to it.
    if (canvas < 0) {
        for (auto& c : a_pObject->components()) {
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && usable(cv)) {
                cv->Refresh();
                canvas = int(m_oCanvases.size());
                m_oCanvases.push_back({cv, cv->drawingCamera(), seq, std::uint32_t(m_oGraphics.size()), 0});
                break;
            }
        }
    }
    for (auto& c : a_pObject->components()) {
        Component* comp = c.get();
        if (!usable(comp)) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (canvas >= 0) m_oGraphics.push_back(g);
        } else if (auto* d = dynamic_cast<Drawable*>(comp)) {
            m_oDrawables.push_back(
                {d, nullptr, seq, a_pObject->layer(), d->sortingLayer(), d->sortingOrder()});
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
            const auto& settings = ps->settings();
            if (!ps->particles().empty())
                m_oDrawables.push_back({nullptr, ps, seq, a_pObject->layer(),
                                        SortingLayer::IndexOf(settings.sortingLayer), settings.sortingOrder});
        } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
            m_oCameras.push_back(cam);
            m_oCameraSeq.push_back(seq);
        }
    }
    for (std::size_t i = 0; i < a_pObject->childCount(); ++i)
        Visit(a_pObject->child(i), canvas);
    if (canvas != a_nCanvas) {
        CanvasEntry& e = m_oCanvases[std::size_t(canvas)];
        e.graphicCount = std::uint32_t(m_oGraphics.size()) - e.firstGraphic;
    }
}

void DrawOrder::Build(const Engine& a_rEngine) {
    m_nSeq = 0;
    m_oCameras.clear();
    m_oCameraSeq.clear();
    m_oCanvases.clear();
    m_oGraphics.clear();
    m_oDrawables.clear();
    m_oItems.clear();
    m_oPasses.clear();
    a_rEngine.ForEachObject([this](GameObject* o) {
        if (!o->parent()) Visit(o, -1);
    });

    auto byKey = [](const Item& a, const Item& b) {
        return std::tie(a.sortingLayer, a.sortingOrder, a.seq) <
               std::tie(b.sortingLayer, b.sortingOrder, b.seq);
    };
    m_oCameraOrder.clear();
    for (std::uint32_t i = 0; i < m_oCameras.size(); ++i)
        m_oCameraOrder.push_back(i);
    std::sort(m_oCameraOrder.begin(), m_oCameraOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::make_pair(m_oCameras[a]->depth(), m_oCameraSeq[a]) <
               std::make_pair(m_oCameras[b]->depth(), m_oCameraSeq[b]);
    });
    for (std::uint32_t ci : m_oCameraOrder) {
        Camera* cam = m_oCameras[ci];
        const auto first = std::uint32_t(m_oItems.size());
        for (std::uint32_t i = 0; i < m_oDrawables.size(); ++i) {
            const DrawableEntry& d = m_oDrawables[i];
            if (cam->SeesLayer(d.objectLayer))
                m_oItems.push_back({false, i, d.sortingLayer, d.sortingOrder, d.seq});
        }
        for (std::uint32_t i = 0; i < m_oCanvases.size(); ++i) {
            const CanvasEntry& c = m_oCanvases[i];
            if (c.camera == cam)
                m_oItems.push_back({true, i, c.canvas->sortingLayer(), c.canvas->sortingOrder(), c.seq});
        }
        std::sort(m_oItems.begin() + first, m_oItems.end(), byKey);
        m_oPasses.push_back({cam, first, std::uint32_t(m_oItems.size()) - first});
    }
    // Overlays: by sorting order alone (the layer plays no part above the cameras).
    const auto first = std::uint32_t(m_oItems.size());
    for (std::uint32_t i = 0; i < m_oCanvases.size(); ++i) {
        const CanvasEntry& c = m_oCanvases[i];
        if (!c.camera) m_oItems.push_back({true, i, 0, c.canvas->sortingOrder(), c.seq});
    }
    std::sort(m_oItems.begin() + first, m_oItems.end(), byKey);
    m_oPasses.push_back({nullptr, first, std::uint32_t(m_oItems.size()) - first});
}

} // namespace eng
