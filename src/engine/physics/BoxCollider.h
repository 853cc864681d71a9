#pragma once
// An axis-aligned collision box on an object, for the swept-box query of Physics. Boxes
// are kinematic: nothing moves them but their transforms, and no contact is simulated.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

// An axis-aligned box by centre and half size.
struct Bounds {
    Vec3 center;
    Vec3 extents;
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
};

class BoxCollider : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::BoxCollider;
    using KindClass = BoxCollider;
    BoxCollider() { AddKind(kKind); }
    // Size and centre in the object's local frame.
    Vec3 size() const { return m_size; }
    void SetSize(Vec3 size) { m_size = size; }
    Vec3 center() const { return m_center; }
    void SetCenter(Vec3 center) { m_center = center; }

    // The box in world space: the centre through the object's transform, the size scaled
    // by its world scale (sign dropped). Rotation is ignored: the box stays axis-aligned.
    Bounds bounds() const;

    // "size" [x, y, z], "center" [x, y, z].
    void Load(const nlohmann::json& data) override;

private:
    Vec3 m_size = Vec3::One();
    Vec3 m_center;
};

} // namespace eng
