#pragma once
// The safe-area layout of the run: the root UI canvas's size in reference units and the
// offsets of the safe area's edges from the canvas's edges (CSceneManager::CanvasSize,
// CanvasScale and the *Offset values). The layout is made again whenever the screen's
// size or safe area changes (a resized window, a turned phone): Refresh, run at the start
// of every frame by CSceneLayoutSystem, computes it anew and lays out again the scene
// managers' roots, the screen-wide canvases, the touch responders and the popups'
// blockers, so the layout stays inside the window and the blockers cover the canvas.
#include "engine/core/Engine.h"

namespace eng {
class Canvas;
}

class CSceneLayout {
public:
    // Computes the values from a root canvas (its size after a refresh), or from the
    // screen alone without one (the reference size expanded to the screen's shape).
    static void Compute(eng::Canvas* a_oCanvas);
    // Makes the layout again when the screen has changed since the last one, or when none
    // was made: the root scene's UI canvas, else the active scene's first root canvas,
    // gives the size. True when it did.
    static bool Refresh();
    // Counts the layouts made; what places itself by the layout compares it with the
    // count it last used.
    static int Revision();
    // Forgets the last layout (a new run).
    static void Reset();
};

// Runs CSceneLayout::Refresh before the frame's updates.
class CSceneLayoutSystem : public eng::EngineSystem {
public:
    eng::SystemOrder order() const override { return eng::SystemOrder::Layout; }
    void PreUpdate() override { CSceneLayout::Refresh(); }
};
