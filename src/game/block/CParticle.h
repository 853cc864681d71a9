#pragma once
// A one-shot particle effect of a pool: started at a place under a parent, it restarts
// its effect on request and goes back to its pool when the effect reports its end.
#include "engine/core/Ref.h"
#include "framework/base/CComponent.h"

#include <string>

namespace eng {
class ParticleSystem;
} // namespace eng

class CParticle : public CComponent {
public:
    eng::Ref<eng::ParticleSystem> m_oParticleSystem;
    // The key of the pool of the root scene manager that takes it back.
    std::string m_oObjPoolKey;

    void Awake() override;
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
    void Load(const nlohmann::json& a_oData) override;

    // Restarts the effect.
    void StartParticle();
};
