#pragma once
// Rigid-body markers. Objects carry them so that game code finds and configures a body,
// but the engine never simulates one: bodies neither fall nor collide, and only the
// swept-box query reads the colliders. The fields are kept as set.
#include "engine/core/Component.h"

namespace eng {

class Rigidbody : public Component {
public:
    bool isKinematic() const { return m_bKinematic; }
    void SetKinematic(bool a_bKinematic) { m_bKinematic = a_bKinematic; }
    bool useGravity() const { return m_bGravity; }
    void SetUseGravity(bool a_bGravity) { m_bGravity = a_bGravity; }
    // "isKinematic", "useGravity".
    void Load(const nlohmann::json& a_oData) override;

private:
    bool m_bKinematic = false;
    bool m_bGravity = true;
};

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
    BodyType bodyType() const { return m_eBodyType; }
    void SetBodyType(BodyType a_eType) { m_eBodyType = a_eType; }
    float gravityScale() const { return m_fGravityScale; }
    void SetGravityScale(float a_fScale) { m_fGravityScale = a_fScale; }
    // "bodyType" ("dynamic", "kinematic", "static"), "gravityScale".
    void Load(const nlohmann::json& a_oData) override;

private:
    BodyType m_eBodyType = BodyType::Dynamic;
    float m_fGravityScale = 1;
};

} // namespace eng
