#pragma once
// What the loaded scenes draw, and in which order, gathered by one depth-first walk over
// the active objects (loaded scenes in load order, then the persistent scene; objects
// about to be destroyed are left out). One order is shared by drawing and by the event
// system's hit tests (see Current).
//
// The order: one pass per active, enabled camera, lowest depth first, holding the
// drawables its culling mask sees and the canvases drawn through it, sorted by sorting
// layer, then sorting order, then hierarchy order; then one pass of the overlay canvases
// by sorting order, then hierarchy order. Within a canvas its graphics draw in hierarchy
// order. Particle systems are items whether or not they have particles (drawing skips
// empty ones).
//
// The order is kept between frames: it is walked again only when the tree changed (see
// TreeVersion) or a value it was sorted by did (a sorting layer or order, a camera's
// depth or culling mask, the camera a canvas draws through). Root canvases are laid out
// at every use.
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
        int sortingLayer, sortingOrder; // as sorted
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

    // The order of the engine's scenes as they are now, brought up to date if needed.
    static const DrawOrder& Current(const Engine& engine);

    // Walks the tree and sorts afresh.
    void Build(const Engine& engine);
    // Brings the order up to date: rebuilt when the tree or a sorting value changed;
    // root canvases are laid out either way. True when it was rebuilt.
    bool Update(const Engine& engine);

    const std::vector<Pass>& passes() const { return m_passes; }
    const std::vector<Item>& items() const { return m_items; }
    const std::vector<CanvasEntry>& canvases() const { return m_canvases; }
    const std::vector<Graphic*>& graphics() const { return m_graphics; }
    const std::vector<DrawableEntry>& drawables() const { return m_drawables; }
    // Times the tree was walked (for tests and benchmarks).
    std::uint64_t builds() const { return m_builds; }

private:
    void Visit(GameObject* object, int canvas);
    // Whether every value the order was sorted by is still the same.
    bool SortingHolds() const;
    std::uint32_t m_seq = 0;
    std::uint64_t m_version = 0; // of the tree when built
    const Engine* m_engine = nullptr;
    std::uint64_t m_builds = 0;
    std::vector<Camera*> m_cameras;
    std::vector<std::uint32_t> m_cameraSeq;
    struct CameraState {
        float depth;
        std::uint32_t cullingMask;
    };
    std::vector<CameraState> m_cameraStates;
    std::vector<CanvasEntry> m_canvases;
    std::vector<Graphic*> m_graphics;
    std::vector<DrawableEntry> m_drawables;
    std::vector<Item> m_items;
    std::vector<Pass> m_passes;
    std::vector<std::uint32_t> m_cameraOrder;
};

} // namespace eng
