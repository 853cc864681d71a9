/*
 * Keeps a world matrix per transform and remakes it on demand. A changed local value sets a dirty
 * flag on the transform and those below it; reading the world matrix calls Clean, which climbs to
 * the nearest up-to-date ancestor and multiplies matrices on the way back down.
 */
#include "engine/core/Transform.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace eng {

// The result applies o first, then this: scale 2 with tx 10, times a child at tx 3, gives tx 2 * 3
// + 10 = 16.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = o.tz + tz;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A zero scale on x or y has no inverse; every point then maps to x 0, y 0 instead of dividing
    // by zero.
    if (det == 0) return Affine{0, 0, 0, 0, 0, 0, -tz};
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

Affine Transform::LocalMatrix() const {
    const float rad = m_localRotation * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vec3 p = localPosition();
    return Affine{
        cs * m_localScale.x, sn * m_localScale.x, -sn * m_localScale.y, cs * m_localScale.y, p.x, p.y, p.z};
}

void Transform::SetLocalPosition(Vec3 pos) {
    if (pos == m_localPosition) return;
    m_localPosition = pos;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == m_localScale) return;
    m_localScale = scale;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == m_localRotation) return;
    m_localRotation = degrees;
    MarkDirty();
}

void Transform::MarkDirty() {
    if (m_dirty) return;
    m_dirty = true;
    if (GameObject* go = gameObject()) {
        for (auto& child : go->children())
            child->transform()->MarkDirty();
    }
}

void Transform::Clean() const {
    if (!m_dirty) return;
    const Transform* p = parent();
    // The parent must be clean before this flag is cleared: a clean transform under a dirty parent
    // would be missed by MarkDirty, which stops at the parent.
    if (p) p->Clean();
    // Runs before LocalMatrix, which reads the virtual localPosition that a subclass may compute
    // from its layout.
    CleanLayout();
    m_world = p ? p->m_world * LocalMatrix() : LocalMatrix();
    m_dirty = false;
}

const Affine& Transform::LocalToWorldMatrix() const {
    Clean();
    return m_world;
}

Vec3 Transform::position() const {
    return LocalToWorldMatrix().Apply({0, 0, 0});
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->WorldToLocal(world) : world);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    for (Transform* t = parent(); t; t = t->parent())
        s = s * t->localScale();
    return s;
}

void Transform::Load(const nlohmann::json& data) {
    m_localPosition = json::Get(data, "position", m_localPosition);
    m_localScale = json::Get(data, "scale", m_localScale);
    m_localRotation = json::Get(data, "rotation", m_localRotation);
    MarkDirty();
}

} // namespace eng
