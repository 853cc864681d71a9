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

namespace eng {

class Canvas;

class Graphic : public Component {
public:
    Color color() const { return m_oColor; }
    void SetColor(Color a_oColor) { m_oColor = a_oColor; }
    Color tint() const { return m_oTint; }
    void SetTint(Color a_oTint) { m_oTint = a_oTint; }
    bool raycastTarget() const { return m_bRaycastTarget; }
    void SetRaycastTarget(bool a_bTarget) { m_bRaycastTarget = a_bTarget; }

    // The root canvas it draws on; none outside every canvas.
    Canvas* canvas() const;

    // Appends this graphic's commands to the list (nothing when it shows nothing).
    virtual void AppendDraw(DrawList& a_rList, const ScreenMap& a_rMap) const = 0;
    // Whether a screen point (pixels from the bottom-left) falls inside the rectangle.
    bool HitTest(Vec2 a_oScreen, const ScreenMap& a_rMap) const;

    void Load(const nlohmann::json& a_oData) override;

protected:
    // The rectangle's corners in window pixels (bottom-left, top-left, top-right,
    // bottom-right); false when the object has no rectangle.
    bool WindowCorners(const ScreenMap& a_rMap, std::array<Vec2, 4>& a_rCorners) const;
    // A command for this graphic with its corners, colour and source filled in.
    DrawCommand* BeginCommand(DrawList& a_rList, const ScreenMap& a_rMap, DrawKind a_eKind) const;

private:
    Color m_oColor = Color::White();
    Color m_oTint = Color::White();
    bool m_bRaycastTarget = true;
};

} // namespace eng
