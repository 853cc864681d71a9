/*
 * Fills the two body components from scene data, handing over each field's present value as the
 * fallback.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/base/JsonRead.h"

namespace eng {

void Rigidbody::Load(const nlohmann::json& data) {
    m_kinematic = json::Get(data, "isKinematic", m_kinematic);
    m_gravity = json::Get(data, "useGravity", m_gravity);
}

void Rigidbody2D::Load(const nlohmann::json& data) {
    const std::string type = json::Get<std::string>(data, "bodyType", "");
    // A missing or unknown name matches none of the three, so the body type stays as it was.
    if (type == "dynamic") m_bodyType = BodyType::Dynamic;
    if (type == "kinematic") m_bodyType = BodyType::Kinematic;
    if (type == "static") m_bodyType = BodyType::Static;
    m_gravityScale = json::Get(data, "gravityScale", m_gravityScale);
}

} // namespace eng
