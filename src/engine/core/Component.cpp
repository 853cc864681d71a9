/*
 * Ties a component to its object, its enabled state and its routines. Lookups go through the
 * owning object and give null or false while there is none, as during construction. Hooks are run
 * by detail::Lifecycle, and routines are kept by the current engine under their owner's pointer.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TreeVersion.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Making or freeing a component changes what the tree holds.
Component::Component() {
    TreeVersion::Bump();
}

Component::~Component() {
    TreeVersion::Bump();
}

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}
RectTransform* Component::rectTransform() const {
    return m_gameObject ? m_gameObject->rectTransform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy();
}

bool Component::IsBeingDestroyed() const {
    return m_destroyRequested || (m_gameObject && m_gameObject->IsBeingDestroyed());
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    TreeVersion::Bump();
    // On an inactive object only the flag changes and no hook runs.
    if (!m_gameObject || !m_gameObject->activeInHierarchy()) return;
    if (enabled)
        detail::Lifecycle::Enable(this);
    else
        detail::Lifecycle::Disable(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // A component waiting to be destroyed still exists, but gets no new routines.
    if (!m_gameObject || !m_gameObject->activeInHierarchy() || IsBeingDestroyed()) return 0;
    return Engine::Current()->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    // Without an engine there is nothing to stop, so the call does nothing.
    if (Engine::Current()) Engine::Current()->routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (Engine::Current()) Engine::Current()->routines().StopAll(this);
}

} // namespace eng
