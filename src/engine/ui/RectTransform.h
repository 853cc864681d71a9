#pragma once
// Rectangle layout of a UI object inside its parent's rectangle. The anchors are points
// of the parent's rectangle (0..1 on each axis); the pivot is the point of this rectangle
// (0..1) that sits at the anchored position. When both anchors of an axis are equal the
// size on that axis is sizeDelta; when they differ the rectangle stretches between them
// and sizeDelta is added. A root rect (such as a canvas) whose parent has no rectangle is
// laid out against a zero-sized rectangle at the parent's origin. The rectangle is kept
// with the world matrix (see Transform) and remade after a change here or above.
#include "engine/core/Transform.h"

namespace eng {

class RectTransform : public Transform {
public:
    static constexpr ComponentKind kKind = ComponentKind::RectTransform;
    using KindClass = RectTransform;
    RectTransform() { AddKind(kKind); }

    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    Vec2 sizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vec2 v) { Set(m_anchorMin, v); }
    void SetAnchorMax(Vec2 v) { Set(m_anchorMax, v); }
    void SetAnchors(Vec2 min, Vec2 max) { Set(m_anchorMin, min), Set(m_anchorMax, max); }
    void SetPivot(Vec2 v) { Set(m_pivot, v); }
    void SetAnchoredPosition(Vec2 v) { Set(m_anchoredPosition, v); }
    void SetSizeDelta(Vec2 v) { Set(m_sizeDelta, v); }

    // This rectangle in its own local space (the pivot is the origin).
    Rect rect() const {
        Clean();
        return m_rect;
    }
    Vec2 size() const;
    // Sets the size on both axes whatever the anchors (adjusts sizeDelta).
    void SetSize(Vec2 size);

    // The local position follows from the anchors, so setting it changes anchoredPosition.
    Vec3 localPosition() const override;
    void SetLocalPosition(Vec3 pos) override;

    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;

    void Load(const nlohmann::json& data) override;

private:
    void Set(Vec2& field, Vec2 value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }
    void CleanLayout() const override;
    Rect ParentRect() const;
    mutable Rect m_rect;
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta{100, 100};
    float m_z = 0;
};

} // namespace eng
