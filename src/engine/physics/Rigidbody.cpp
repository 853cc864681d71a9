#include "engine/physics/Rigidbody.h"

#include "engine/base/JsonRead.h"

namespace eng {

void Rigidbody::Load(const nlohmann::json& a_oData) {
    m_bKinematic = json::Get(a_oData, "isKinematic", m_bKinematic);
    m_bGravity = json::Get(a_oData, "useGravity", m_bGravity);
}

void Rigidbody2D::Load(const nlohmann::json& a_oData) {
    const std::string type = json::Get<std::string>(a_oData, "bodyType", "");
    if (type == "dynamic") m_eBodyType = BodyType::Dynamic;
    if (type == "kinematic") m_eBodyType = BodyType::Kinematic;
    if (type == "static") m_eBodyType = BodyType::Static;
    m_fGravityScale = json::Get(a_oData, "gravityScale", m_fGravityScale);
}

} // namespace eng
