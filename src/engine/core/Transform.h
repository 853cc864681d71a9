#pragma once
// Position, rotation (about the z axis, degrees) and scale of an object relative to its
// parent. The world matrix is kept and remade when asked for after a change to this
// transform or one above it (a change marks the transforms below as out of date), so a
// parent that moves carries its children with it at once.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

// 2D affine map with a z offset: world = M * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec3 ApplyVector(Vec3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
};

class Transform : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Transform;
    using KindClass = Transform;
    Transform() { AddKind(kKind); }

    virtual Vec3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vec3 pos);
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 scale);
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    Affine LocalMatrix() const;
    const Affine& LocalToWorldMatrix() const;
    Vec3 LocalToWorld(Vec3 local) const { return LocalToWorldMatrix().Apply(local); }
    Vec3 WorldToLocal(Vec3 world) const { return LocalToWorldMatrix().Inverse().Apply(world); }

    Transform* parent() const;

    void Load(const nlohmann::json& data) override;

    // Marks the world values of this transform and of every one below it as out of date
    // (called by every change of a local value and by re-parenting).
    void MarkDirty();

protected:
    // Brings the kept world values up to date, the parent's first.
    void Clean() const;
    // Remakes what a subclass keeps of its own (called by Clean, the parent being clean).
    virtual void CleanLayout() const {}

private:
    mutable Affine m_world;
    // Set while the kept values are out of date. A transform out of date has every
    // transform below it out of date too, so marking stops at one already marked.
    mutable bool m_dirty = true;
    Vec3 m_localPosition;
    Vec3 m_localScale = Vec3::One();
    float m_localRotation = 0;
};

} // namespace eng
