/*
 * Caches the object's transform and rigid bodies at creation, lets the registries forget the
 * component at destruction, and passes the back key to one remover shared by all components.
 */
#include "framework/base/CComponent.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"

CComponent::Callback& CComponent::NavigationStackRemover() {
    // Built on first use, so a remover can be installed even during static initialisation.
    static Callback remover;
    return remover;
}

void CComponent::SetNavigationStackRemover(Callback a_oRemover) {
    NavigationStackRemover() = std::move(a_oRemover);
}

void CComponent::Awake() {
    eng::GameObject* object = gameObject();
    if (!object) return;
    m_oRectTransform = object->rectTransform();
    m_oRigidbody = object->GetComponentInChildren<eng::Rigidbody>(true);
    m_oRigidbody2D = object->GetComponentInChildren<eng::Rigidbody2D>(true);
}

void CComponent::OnDestroy() {
    // Set before the quitting check, so the flag is true even when the callbacks are skipped.
    IsDestroy = true;
    if (eng::Application::isQuitting()) return;
    // Copies: a callback commonly clears its own slot while running.
    if (Callback callback = DestroyCallback) callback(this);
    if (Callback callback = ScheduleCallback) callback(this);
    if (Callback callback = NavigationCallback) callback(this);
}

void CComponent::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
    if (a_eEventType != ENavigationEventType::BACK_KEY_DOWN || IsIgnoreNavigationEvent) return;
    if (Callback remover = NavigationStackRemover()) remover(this);
}
