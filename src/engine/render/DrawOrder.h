#pragma once
// What the loaded scenes draw, and in which order, gathered by one depth-first walk over
// the active objects (loaded scenes in load order, then the persistent scene; objects
// about to be destroyed are left out). Root canvases are laid out as they are found.
//
// The order: one pass per active, enabled camera, lowest depth first, holding the
// drawables its culling mask sees and the canvases drawn through it, sorted by sorting
// layer, then sorting order, then hierarchy order; then one pass of the overlay canvases
// by sorting order, then hierarchy order. Within a canvas its graphics draw in hierarchy
// order. Built afresh each time; the vectors keep their capacity.
//
// The pointers are valid until objects are destroyed or scenes change (the end of the
// frame), and only while no object's components change.
#include <cstdint>
#include <vector>

namespace eng {

class Camera;
class Canvas;
class Drawable;
class Engine;
class GameObject;
class Graphic;
class ParticleSystem;

class DrawOrder {
public:
    struct CanvasEntry {
        Canvas* canvas;
        Camera* camera; // the camera it draws through; none for an overlay
        std::uint32_t seq;
        std::uint32_t firstGraphic, graphicCount;
    };
    // A world item: a drawable, or a particle system.
    struct DrawableEntry {
        Drawable* drawable;
        ParticleSystem* particles;
        std::uint32_t seq;
        int objectLayer;
        int sortingLayer, sortingOrder;
    };
    struct Item {
        bool isCanvas;
        std::uint32_t index; // into canvases() or drawables()
        int sortingLayer, sortingOrder;
        std::uint32_t seq;
    };
    struct Pass {
        Camera* camera; // none: the overlay pass
        std::uint32_t firstItem, itemCount;
    };

    void Build(const Engine& engine);

    const std::vector<Pass>& passes() const { return m_passes; }
    const std::vector<Item>& items() const { return m_items; }
    const std::vector<CanvasEntry>& canvases() const { return m_canvases; }
    const std::vector<Graphic*>& graphics() const { return m_graphics; }
    const std::vector<DrawableEntry>& drawables() const { return m_drawables; }

private:
    void Visit(GameObject* object, int parentCanvas);
    std::uint32_t m_seq = 0;
    std::vector<Camera*> m_cameras;
    std::vector<std::uint32_t> m_cameraSeq;
    std::vector<CanvasEntry> m_canvases;
    std::vector<Graphic*> m_graphics;
    std::vector<DrawableEntry> m_drawables;
    std::vector<Item> m_items;
    std::vector<Pass> m_passes;
    std::vector<std::uint32_t> m_cameraOrder;
};

} // namespace eng
