#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Component::~Component() = default;

Transform* Component::transform() const {
    return m_pGameObject ? m_pGameObject->transform() : nullptr;
}
RectTransform* Component::rectTransform() const {
    return m_pGameObject ? m_pGameObject->rectTransform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return m_bEnabled && m_pGameObject && m_pGameObject->activeInHierarchy();
}

bool Component::IsBeingDestroyed() const {
    return m_bDestroyRequested || (m_pGameObject && m_pGameObject->IsBeingDestroyed());
}

void Component::SetEnabled(bool a_bEnabled) {
    if (m_bEnabled == a_bEnabled) return;
    m_bEnabled = a_bEnabled;
    if (!m_bAwoken || !m_pGameObject || !m_pGameObject->activeInHierarchy()) return;
    if (a_bEnabled && !m_bEnabledCalled) {
        m_bEnabledCalled = true;
        OnEnable();
    } else if (!a_bEnabled && m_bEnabledCalled) {
        m_bEnabledCalled = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine a_oRoutine) {
    if (!m_pGameObject || !m_pGameObject->activeInHierarchy() || IsBeingDestroyed()) return 0;
    return Engine::Current()->routines().Start(this, std::move(a_oRoutine));
}

void Component::StopRoutine(RoutineId a_nId) {
    if (Engine::Current()) Engine::Current()->routines().Stop(a_nId);
}

void Component::StopAllRoutines() {
    if (Engine::Current()) Engine::Current()->routines().StopAll(this);
}

} // namespace eng
