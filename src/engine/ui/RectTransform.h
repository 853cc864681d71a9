#pragma once
// Rectangle layout of a UI object inside its parent's rectangle. The anchors are points
// of the parent's rectangle (0..1 on each axis); the pivot is the point of this rectangle
// (0..1) that sits at the anchored position. When both anchors of an axis are equal the
// size on that axis is sizeDelta; when they differ the rectangle stretches between them
// and sizeDelta is added. A root rect (such as a canvas) whose parent has no rectangle is
// laid out against a zero-sized rectangle at the parent's origin.
#include "engine/core/Transform.h"

namespace eng {

class RectTransform : public Transform {
public:
    Vec2 anchorMin() const { return m_oAnchorMin; }
    Vec2 anchorMax() const { return m_oAnchorMax; }
    Vec2 pivot() const { return m_oPivot; }
    Vec2 anchoredPosition() const { return m_oAnchoredPosition; }
    Vec2 sizeDelta() const { return m_oSizeDelta; }
    void SetAnchorMin(Vec2 v) { m_oAnchorMin = v; }
    void SetAnchorMax(Vec2 v) { m_oAnchorMax = v; }
    void SetAnchors(Vec2 a_oMin, Vec2 a_oMax) { m_oAnchorMin = a_oMin, m_oAnchorMax = a_oMax; }
    void SetPivot(Vec2 v) { m_oPivot = v; }
    void SetAnchoredPosition(Vec2 v) { m_oAnchoredPosition = v; }
    void SetSizeDelta(Vec2 v) { m_oSizeDelta = v; }

    // This rectangle in its own local space (the pivot is the origin).
    Rect rect() const;
    Vec2 size() const;
    // Sets the size on both axes whatever the anchors (adjusts sizeDelta).
    void SetSize(Vec2 a_oSize);

    // The local position follows from the anchors, so setting it changes anchoredPosition.
    Vec3 localPosition() const override;
    void SetLocalPosition(Vec3 a_oPos) override;

    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 a_oCorners[4]) const;

    void Load(const nlohmann::json& a_oData) override;

private:
    Rect ParentRect() const;
    Vec2 m_oAnchorMin{0.5f, 0.5f};
    Vec2 m_oAnchorMax{0.5f, 0.5f};
    Vec2 m_oPivot{0.5f, 0.5f};
    Vec2 m_oAnchoredPosition;
    Vec2 m_oSizeDelta{100, 100};
    float m_fZ = 0;
};

} // namespace eng
