#pragma once
// Base of everything a canvas draws (images, texts). A graphic draws inside its object's
// rectangle, in the colour it is given multiplied by a tint (the press feedback of a
// widget; white unless a widget sets it). A raycast target takes pointer hits inside its
// rectangle, whatever its colour: a fully transparent image still blocks what lies
// under it, though it draws nothing.
//
// A graphic is drawn and hit only while it is active and enabled, under an enabled
// canvas; within a canvas later objects (in depth-first order) draw over earlier ones.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScreenMap.h"

#include <cstdint>

namespace eng {

class Canvas;

class Graphic : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Graphic;
    using KindClass = Graphic;
    Graphic() { AddKind(kKind); }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    Color tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // The root canvas it draws on; none outside every canvas. Kept until the tree changes.
    Canvas* canvas() const;

    // Appends this graphic's commands to the list (nothing when it shows nothing).
    virtual void AppendDraw(DrawList& list, const ScreenMap& map) const = 0;
    // Whether a screen point (pixels from the bottom-left) falls inside the rectangle.
    bool HitTest(Vec2 screen, const ScreenMap& map) const;

    void Load(const nlohmann::json& data) override;

protected:
    // The rectangle's corners in window pixels (bottom-left, top-left, top-right,
    // bottom-right); false when the object has no rectangle.
    bool WindowCorners(const ScreenMap& map, std::array<Vec2, 4>& corners) const;
    // A command for this graphic with its corners, colour and source filled in.
    DrawCommand* BeginCommand(DrawList& list, const ScreenMap& map, DrawKind kind) const;

private:
    mutable Canvas* m_canvas = nullptr;
    mutable std::uint64_t m_canvasVersion = 0; // the tree's version m_canvas was found at
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
};

} // namespace eng
