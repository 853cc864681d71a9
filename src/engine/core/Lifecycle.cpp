#include "engine/core/Lifecycle.h"

#include "engine/core/GameObject.h"

namespace eng::detail {

Component* Lifecycle::Attach(GameObject* object, std::unique_ptr<Component> component) {
    // Taken before the move below, which leaves the unique_ptr empty.
    Component* raw = component.get();
    raw->m_gameObject = object;
    object->m_components.push_back(std::move(component));
    return raw;
}

void Lifecycle::MarkAwoken(Component* c) {
    c->m_life.awoken = true;
}

bool Lifecycle::IsAwoken(const Component* c) {
    return c->m_life.awoken;
}

void Lifecycle::Awaken(Component* c) {
    if (c->m_life.awoken) return;
    c->m_life.awoken = true;
    c->Awake();
    // Awake may have disabled or destroyed the component or deactivated its object, so its state
    // is read after the hook, not before.
    if (!c->IsBeingDestroyed() && c->isActiveAndEnabled()) Enable(c);
}

void Lifecycle::Enable(Component* c) {
    if (!c->m_life.awoken || !c->m_enabled || c->m_life.enabledCalled) return;
    c->m_life.enabledCalled = true;
    c->OnEnable();
}

void Lifecycle::Disable(Component* c) {
    if (!c->m_life.enabledCalled) return;
    c->m_life.enabledCalled = false;
    c->OnDisable();
}

void Lifecycle::StartIfDue(Component* c) {
    if (c->m_life.started || !c->m_life.awoken || !c->isActiveAndEnabled() || c->IsBeingDestroyed()) return;
    c->m_life.started = true;
    c->Start();
}

void Lifecycle::Destroy(Component* c) {
    Disable(c);
    if (c->m_life.awoken) c->OnDestroy();
}

void Lifecycle::DestroyTree(GameObject* root) {
    // Index loops: a hook may add components or children.
    auto& components = root->m_components;
    for (std::size_t i = 0; i < components.size(); ++i)
        Disable(components[i].get());
    for (std::size_t i = 0; i < root->m_children.size(); ++i)
        DestroyTree(root->m_children[i].get());
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->m_life.awoken) c->OnDestroy();
    }
}

} // namespace eng::detail
