#include "engine/physics/BoxCollider.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace eng {

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    const Vec3 scale = t->lossyScale();
    const Vec3 half = m_oSize * scale * 0.5f;
    return {t->LocalToWorld(m_oCenter), {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)}};
}

void BoxCollider::Load(const nlohmann::json& a_oData) {
    m_oSize = json::Get(a_oData, "size", m_oSize);
    m_oCenter = json::Get(a_oData, "center", m_oCenter);
}

} // namespace eng
