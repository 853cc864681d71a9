/*
 * Computes the world box afresh from the transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace eng {

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    const Vec3 scale = t->lossyScale();
    const Vec3 half = m_size * scale * 0.5f;
    // A negative extent would put min above max: size 2 at scale -3 gives 3, not -3.
    return {t->LocalToWorld(m_center), {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}};
}

void BoxCollider::Load(const nlohmann::json& data) {
    m_size = json::Get(data, "size", m_size);
    m_center = json::Get(data, "center", m_center);
}

} // namespace eng
