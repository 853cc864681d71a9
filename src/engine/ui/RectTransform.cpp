#include "engine/ui/RectTransform.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"

namespace eng {

Rect RectTransform::ParentRect() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    RectTransform* pr = p ? p->rectTransform() : nullptr;
    return pr ? pr->rect() : Rect{};
}

Vec2 RectTransform::size() const {
    const Rect pr = ParentRect();
    return Vec2{pr.w * (m_oAnchorMax.x - m_oAnchorMin.x), pr.h * (m_oAnchorMax.y - m_oAnchorMin.y)} +
           m_oSizeDelta;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-m_oPivot.x * s.x, -m_oPivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSize(Vec2 a_oSize) {
    const Rect pr = ParentRect();
    m_oSizeDelta =
        a_oSize - Vec2{pr.w * (m_oAnchorMax.x - m_oAnchorMin.x), pr.h * (m_oAnchorMax.y - m_oAnchorMin.y)};
}

Vec3 RectTransform::localPosition() const {
    const Rect pr = ParentRect();
    const Vec2 amin{pr.x + pr.w * m_oAnchorMin.x, pr.y + pr.h * m_oAnchorMin.y};
    const Vec2 amax{pr.x + pr.w * m_oAnchorMax.x, pr.y + pr.h * m_oAnchorMax.y};
    const Vec2 p = amin + (amax - amin) * m_oPivot + m_oAnchoredPosition;
    return {p.x, p.y, m_fZ};
}

void RectTransform::SetLocalPosition(Vec3 a_oPos) {
    const Vec3 current = localPosition();
    m_oAnchoredPosition += Vec2{a_oPos.x - current.x, a_oPos.y - current.y};
    m_fZ = a_oPos.z;
}

void RectTransform::GetWorldCorners(Vec3 a_oCorners[4]) const {
    const Rect r = rect();
    const Affine m = LocalToWorldMatrix();
    a_oCorners[0] = m.Apply({r.x, r.y, 0});
    a_oCorners[1] = m.Apply({r.x, r.y + r.h, 0});
    a_oCorners[2] = m.Apply({r.x + r.w, r.y + r.h, 0});
    a_oCorners[3] = m.Apply({r.x + r.w, r.y, 0});
}

void RectTransform::Load(const nlohmann::json& a_oData) {
    Transform::Load(a_oData);
    // "stretch": true is shorthand for anchors (0,0)-(1,1) with zero size delta.
    if (json::Get(a_oData, "stretch", false)) {
        m_oAnchorMin = {0, 0};
        m_oAnchorMax = {1, 1};
        m_oSizeDelta = {0, 0};
    }
    m_oAnchorMin = json::Get(a_oData, "anchorMin", m_oAnchorMin);
    m_oAnchorMax = json::Get(a_oData, "anchorMax", m_oAnchorMax);
    if (a_oData.contains("anchor")) m_oAnchorMin = m_oAnchorMax = json::Get(a_oData, "anchor", m_oAnchorMin);
    m_oPivot = json::Get(a_oData, "pivot", m_oPivot);
    m_oAnchoredPosition = json::Get(a_oData, "anchoredPosition", m_oAnchoredPosition);
    m_oSizeDelta = json::Get(a_oData, "size", m_oSizeDelta);
}

} // namespace eng
