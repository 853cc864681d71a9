#pragma once
// Rigid-body markers. Objects carry them so that game code finds and configures a body,
// but the engine never simulates one: bodies neither fall nor collide, and only the
// swept-box query reads the colliders. The fields are kept as set.
#include "engine/core/Component.h"

namespace eng {

class Rigidbody : public Component {
public:
    bool isKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic) { m_kinematic = kinematic; }
    bool useGravity() const { return m_gravity; }
    void SetUseGravity(bool gravity) { m_gravity = gravity; }
    // "isKinematic", "useGravity".
    void Load(const nlohmann::json& data) override;

private:
    bool m_kinematic = false;
    bool m_gravity = true;
};

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
    BodyType bodyType() const { return m_bodyType; }
    void SetBodyType(BodyType type) { m_bodyType = type; }
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale) { m_gravityScale = scale; }
    // "bodyType" ("dynamic", "kinematic", "static"), "gravityScale".
    void Load(const nlohmann::json& data) override;

private:
    BodyType m_bodyType = BodyType::Dynamic;
    float m_gravityScale = 1;
};

} // namespace eng
