/*
 * Ties one pooled particle effect to its pool: Load or Awake settles the pool key, StartParticle
 * plays the effect, and the effect's ended message hands the whole object back through the root
 * scene manager.
 */
#include "game/block/CParticle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "framework/scene/CSceneManager.h"
#include "game/base/KGameDefine.h"

void CParticle::Load(const nlohmann::json& a_oData) {
    m_oObjPoolKey = eng::json::Get<std::string>(a_oData, "objPoolKey",
                                                std::string(KDefine::GS_KEY_DROP_PARTICLE_OBJ_POOL));
}

void CParticle::Awake() {
    CComponent::Awake();
    if (m_oObjPoolKey.empty()) m_oObjPoolKey = KDefine::GS_KEY_DROP_PARTICLE_OBJ_POOL;
    m_oParticleSystem = gameObject()->GetComponentInChildren<eng::ParticleSystem>(true);
}

void CParticle::StartParticle() {
    if (eng::ParticleSystem* particles = m_oParticleSystem.Get()) particles->Play(true);
}

void CParticle::OnMessage(std::string_view a_oName, const std::any&) {
    // Other messages are ignored, and once the app is quitting nothing goes back to a pool.
    if (a_oName != eng::ParticleSystem::kEndedMessage || CSceneManager::IsAppQuit) return;
    if (CSceneManager* manager = CSceneManager::RootSceneManager.Get())
        manager->DespawnObj(m_oObjPoolKey, gameObject());
}
