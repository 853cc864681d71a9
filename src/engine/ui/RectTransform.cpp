/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a local
 * position, both worked out against the parent's rectangle. CleanLayout() refills the cached
 * m_rect, which size() and GetWorldCorners() read through rect(). Setters go through Set(), which
 * marks the transform dirty only on a real change, while Load() writes the fields directly and
 * marks it once at the end.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"

namespace eng {

Rect RectTransform::ParentRect() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    RectTransform* pr = p ? p->rectTransform() : nullptr;
    return pr ? pr->rect() : Rect{};
}

void RectTransform::CleanLayout() const {
    const Rect pr = ParentRect();
    // With a parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 400 * 0.5
    // + 20 = 220; a pivot of 0.5 then puts the left edge at -110.
    const Vec2 s =
        Vec2{pr.w * (m_anchorMax.x - m_anchorMin.x), pr.h * (m_anchorMax.y - m_anchorMin.y)} + m_sizeDelta;
    m_rect = {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::size() const {
    const Rect r = rect();
    return {r.w, r.h};
}

void RectTransform::SetSize(Vec2 size) {
    const Rect pr = ParentRect();
    Set(m_sizeDelta,
        size - Vec2{pr.w * (m_anchorMax.x - m_anchorMin.x), pr.h * (m_anchorMax.y - m_anchorMin.y)});
}

Vec3 RectTransform::localPosition() const {
    const Rect pr = ParentRect();
    const Vec2 amin{pr.x + pr.w * m_anchorMin.x, pr.y + pr.h * m_anchorMin.y};
    const Vec2 amax{pr.x + pr.w * m_anchorMax.x, pr.y + pr.h * m_anchorMax.y};
    const Vec2 p = amin + (amax - amin) * m_pivot + m_anchoredPosition;
    return {p.x, p.y, m_z};
}

void RectTransform::SetLocalPosition(Vec3 pos) {
    const Vec3 current = localPosition();
    // The local position moves one for one with the anchored position, so adding the difference is
    // enough and the anchors stay as they are.
    Set(m_anchoredPosition, m_anchoredPosition + Vec2{pos.x - current.x, pos.y - current.y});
    if (pos.z != m_z) {
        m_z = pos.z;
        MarkDirty();
    }
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const Rect r = rect();
    const Affine m = LocalToWorldMatrix();
    corners[0] = m.Apply({r.x, r.y, 0});
    corners[1] = m.Apply({r.x, r.y + r.h, 0});
    corners[2] = m.Apply({r.x + r.w, r.y + r.h, 0});
    corners[3] = m.Apply({r.x + r.w, r.y, 0});
}

void RectTransform::Load(const nlohmann::json& data) {
    Transform::Load(data);
    // "stretch": true is shorthand for anchors (0,0)-(1,1) with zero size delta.
    if (json::Get(data, "stretch", false)) {
        m_anchorMin = {0, 0};
        m_anchorMax = {1, 1};
        m_sizeDelta = {0, 0};
    }
    // Read after the shorthand so that explicit keys override it; "anchor" comes last and replaces
    // both anchors.
    m_anchorMin = json::Get(data, "anchorMin", m_anchorMin);
    m_anchorMax = json::Get(data, "anchorMax", m_anchorMax);
    if (data.contains("anchor")) m_anchorMin = m_anchorMax = json::Get(data, "anchor", m_anchorMin);
    m_pivot = json::Get(data, "pivot", m_pivot);
    m_anchoredPosition = json::Get(data, "anchoredPosition", m_anchoredPosition);
    m_sizeDelta = json::Get(data, "size", m_sizeDelta);
    MarkDirty();
}

} // namespace eng
