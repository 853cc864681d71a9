/*
 * Keeps a stack of components and tells them when they become the top or are taken off.
 * AddComponent gives each pushed component a callback that leads back to RemoveComponent, which
 * cuts the stack at that component. Entries are matched by instance id, while the component itself
 * is reached through a handle that may no longer resolve.
 */
#include "framework/scene/CNavigationManager.h"

#include <algorithm>

void CNavigationManager::Awake() {
    CSingleton::Awake();
    CComponent::SetNavigationStackRemover([](CComponent* a_oComponent) {
        // The hook holds no manager and asks IsCreated first, so it does nothing when there is
        // none.
        if (CNavigationManager::IsCreated()) CNavigationManager::Instance()->RemoveComponent(a_oComponent);
    });
}

void CNavigationManager::AddComponent(CComponent* a_oComponent) {
    if (!a_oComponent) return;
    const eng::InstanceId id = a_oComponent->GetInstanceID();
    auto present = std::any_of(m_oComponentInfoList.begin(), m_oComponentInfoList.end(),
                               [&](const STComponentInfo& i) { return i.m_nID == id; });
    if (present) return;
    a_oComponent->NavigationCallback = [self = eng::Ref<CNavigationManager>(this)](CComponent* a_oTarget) {
        if (CNavigationManager* manager = self.Get()) manager->RemoveComponent(a_oTarget);
    };
    m_oComponentInfoList.push_back({id, a_oComponent});
    // Sent after the push, so the handler already sees itself as the top.
    a_oComponent->OnReceiveNavigationEvent(ENavigationEventType::TOP);
}

void CNavigationManager::RemoveComponent(CComponent* a_oComponent) {
    if (!a_oComponent) return;
    const eng::InstanceId id = a_oComponent->GetInstanceID();
    auto it = std::find_if(m_oComponentInfoList.begin(), m_oComponentInfoList.end(),
                           [&](const STComponentInfo& i) { return i.m_nID == id; });
    if (it == m_oComponentInfoList.end()) return;

    // Detach the entries before telling them, so that handlers which push, remove or
    // close see a consistent stack.
    std::vector<STComponentInfo> removed(std::make_move_iterator(it),
                                         std::make_move_iterator(m_oComponentInfoList.end()));
    m_oComponentInfoList.erase(it, m_oComponentInfoList.end());
    // All callbacks are cleared before the first REMOVE goes out. If a handler pushes one of these
    // components again, the new callback it gets is not wiped by this loop.
    for (const STComponentInfo& info : removed) {
        if (CComponent* component = info.m_oComponent.Get()) component->NavigationCallback = nullptr;
    }
    for (const STComponentInfo& info : removed) {
        CComponent* component = info.m_oComponent.Get();
        if (component && !component->IsDestroy && !component->IsBeingDestroyed())
            component->OnReceiveNavigationEvent(ENavigationEventType::REMOVE);
    }
    // With A, B, C on the stack, removing B sends REMOVE to B and C, then TOP to A. The top is
    // looked up only now, so pushes and removals made by the handlers count.
    if (CComponent* top = TopComponent()) top->OnReceiveNavigationEvent(ENavigationEventType::TOP);
}

void CNavigationManager::SendNavigationEvent(ENavigationEventType a_eEventType) {
    if (CComponent* top = TopComponent()) top->OnReceiveNavigationEvent(a_eEventType);
}

CComponent* CNavigationManager::TopComponent() const {
    return m_oComponentInfoList.empty() ? nullptr : m_oComponentInfoList.back().m_oComponent.Get();
}
