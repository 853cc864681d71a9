#pragma once
// Position, rotation (about the z axis, degrees) and scale of an object relative to its
// parent. World values are derived by walking up the parents; nothing is cached, so a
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
    virtual Vec3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vec3 pos) { m_localPosition = pos; }
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 scale) { m_localScale = scale; }
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees) { m_localRotation = degrees; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    Affine LocalMatrix() const;
    Affine LocalToWorldMatrix() const;
    Vec3 LocalToWorld(Vec3 local) const { return LocalToWorldMatrix().Apply(local); }
    Vec3 WorldToLocal(Vec3 world) const { return LocalToWorldMatrix().Inverse().Apply(world); }

    Transform* parent() const;

    void Load(const nlohmann::json& data) override;

private:
    Vec3 m_localPosition;
    Vec3 m_localScale = Vec3::One();
    float m_localRotation = 0;
};

} // namespace eng
