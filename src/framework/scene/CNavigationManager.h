#pragma once
// The navigation stack: scene managers, popups and touch blockers in the order they were
// pushed; the last entry is the top. The back key and the events that tell a component it
// has become the top or has been taken off go through it. Main thread only.
#include "engine/core/Ref.h"
#include "framework/base/CComponent.h"
#include "framework/base/CSingleton.h"
#include "framework/scene/ENavigationEventType.h"

#include <vector>

class CNavigationManager : public CSingleton<CNavigationManager> {
public:
    struct STComponentInfo {
        eng::InstanceId m_nID = 0;
        eng::Ref<CComponent> m_oComponent;
    };

    // Pushes the component and sends it TOP; the entry below hears nothing. A component
    // already on the stack is neither moved nor told again. While it is on the stack its
    // NavigationCallback removes it, so a component destroyed there leaves the stack.
    void AddComponent(CComponent* a_oComponent);
    // Takes the component and everything pushed after it off the stack; each of them,
    // bottom to top, loses its NavigationCallback and hears REMOVE unless it is being
    // destroyed; then the new top hears TOP. A component not on the stack is ignored.
    // Safe to call from a navigation event handler.
    void RemoveComponent(CComponent* a_oComponent);
    // Delivers the event to the top entry only; nothing when the stack is empty.
    void SendNavigationEvent(ENavigationEventType a_eEventType);

    // Installs the back-key removal of CComponent.
    void Awake() override;

    // Bottom to top (tests and tools).
    const std::vector<STComponentInfo>& ComponentInfoList() const { return m_oComponentInfoList; }
    // The top entry's component, or none.
    CComponent* TopComponent() const;

private:
    std::vector<STComponentInfo> m_oComponentInfoList;
};
