#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TreeVersion.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cassert>

namespace eng {

GameObject::GameObject(std::string name, bool rect) : m_name(std::move(name)) {
    TreeVersion::Bump();
    // Neither transform has a frame hook: noted, so the engine leaves them out of its
    // update lists.
    std::unique_ptr<Transform> t;
    if (rect) {
        auto rectTransform = std::make_unique<RectTransform>();
        rectTransform->NoteFrameHooks<RectTransform>();
        m_rectTransform = rectTransform.get();
        t = std::move(rectTransform);
    } else {
        t = std::make_unique<Transform>();
        t->NoteFrameHooks<Transform>();
    }
    m_transform = t.get();
    detail::Lifecycle::MarkAwoken(detail::Lifecycle::Attach(this, std::move(t)));
}

GameObject::~GameObject() {
    TreeVersion::Bump();
    // Children first, then components (the transform last), so nothing outlives its owner.
    m_children.clear();
    // Popping from the back fixes the order; clear() does not promise one, and the transform at
    // index 0 has to go last.
    while (!m_components.empty())
        m_components.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
    if (parent) {
        auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
        GameObject* raw = obj.get();
        raw->m_parent = parent;
        parent->m_children.push_back(std::move(obj));
        TreeVersion::Bump();
        return raw;
    }
    Engine* engine = Engine::Current();
    assert(engine && "GameObject::Create needs a running Engine");
    Scene* scene = engine->activeScene();
    if (!scene) scene = engine->CreateScene("Untitled", LoadSceneMode::Single);
    return CreateIn(scene, std::move(name), rect);
}

GameObject* GameObject::CreateIn(Scene* scene, std::string name, bool rect) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* raw = obj.get();
    raw->m_scene = scene;
    scene->m_roots.push_back(std::move(obj));
    return raw;
}

void GameObject::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    TreeVersion::Bump();
}

// Only roots hold a scene pointer, so a child climbs to its root and reads it there. Moving a
// subtree therefore needs no update below its top.
Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return o->m_scene;
}

// Kept until the tree changes: every change of an object's activity or of its parent
// moves TreeVersion.
bool GameObject::activeInHierarchy() const {
    const std::uint64_t version = TreeVersion::current();
    if (m_activeVersion == version) return m_activeInHierarchy;
    bool active = true;
    for (const GameObject* o = this; o && active; o = o->m_parent)
        active = o->m_activeSelf;
    m_activeInHierarchy = active;
    m_activeVersion = version;
    return active;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return m_parent ? m_parent->m_children : scene()->m_roots;
}

int GameObject::siblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->Siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return int(i);
    }
    return -1;
}

// The index is the object's final place, counted after it has been taken out. In A B C D, moving A
// to 2 leaves B C D and inserts before D, giving B C A D. Out-of-range values clamp to the ends.
void GameObject::SetSiblingIndex(int index) {
    auto& list = Siblings();
    int from = siblingIndex();
    if (from < 0) return;
    int to = std::clamp(index, 0, int(list.size()) - 1);
    if (to == from) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    TreeVersion::Bump();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(int(Siblings().size()) - 1);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == m_parent) return;
    // Climbs from the new parent to its root; meeting this object would mean a cycle, with the
    // subtree owning itself. Builds without asserts leave the tree unchanged.
    for (GameObject* p = parent; p; p = p->m_parent) {
        assert(p != this && "cannot parent an object under its own subtree");
        if (p == this) return;
    }
    // Activity, scene and sibling list all depend on m_parent, so they are read before it changes.
    // Leaving an inactive parent for an active one gives false here and true afterwards, which
    // enables the subtree if its own flags are on.
    const bool wasActive = activeInHierarchy();
    Scene* oldScene = scene();
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    assert(it != from.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    if (parent) {
        m_parent = parent;
        m_scene = nullptr;
        parent->m_children.push_back(std::move(self));
    } else {
        m_parent = nullptr;
        m_scene = oldScene;
        oldScene->m_roots.push_back(std::move(self));
    }
    TreeVersion::Bump();
    // Local values stay the same while the parent they are relative to has changed.
    m_transform->MarkDirty();
    PropagateActive(wasActive);
}

void GameObject::MoveToScene(Scene* scene) {
    // Detaching comes first, even when the target is the scene the object is already in, and may
    // run activity hooks. The scene change itself runs none, since a root's activity depends only
    // on its own flag.
    if (m_parent) SetParent(nullptr);
    Scene* from = m_scene;
    if (!from || from == scene) return;
    auto it =
        std::find_if(from->m_roots.begin(), from->m_roots.end(), [&](auto& p) { return p.get() == this; });
    if (it == from->m_roots.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    from->m_roots.erase(it);
    m_scene = scene;
    scene->m_roots.push_back(std::move(self));
    TreeVersion::Bump();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    const bool wasActive = activeInHierarchy();
    m_activeSelf = active;
    TreeVersion::Bump();
    PropagateActive(wasActive);
}

// Delivers OnEnable/OnDisable to every component whose effective state changed because
// this object's activity in the hierarchy went from wasActive to its current value.
// A hook may change the activity again or move children away; the call that does so
// delivers the hooks of that change, so this one stops as soon as it is out of date.
void GameObject::PropagateActive(bool wasActive) {
    const bool isActive = activeInHierarchy();
    if (isActive == wasActive) return;
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (activeInHierarchy() != isActive) return;
        Component* c = m_components[i].get();
        if (!isActive) {
            // Deactivation ends every routine of the object, a disabled component's too,
            // before the hook: a hook that reactivates the object keeps what it starts.
            c->StopAllRoutines();
            detail::Lifecycle::Disable(c);
        } else {
            detail::Lifecycle::Enable(c);
        }
    }
    if (m_children.empty()) return;
    // The children as they are now (a hook may move them), on one stack shared by the
    // nested calls: activation allocates nothing once the stack has grown.
    thread_local std::vector<GameObject*> stack;
    const std::size_t first = stack.size();
    for (auto& child : m_children)
        stack.push_back(child.get());
    const std::size_t last = stack.size();
    for (std::size_t i = first; i < last; ++i) {
        if (activeInHierarchy() != isActive) break;
        GameObject* child = stack[i];
        if (child->m_parent == this && child->m_activeSelf) child->PropagateActive(wasActive);
    }
    stack.resize(first);
}

// Data is loaded between attaching and awakening, so the Awake hook already sees loaded values.
// loadData must point to a nlohmann::json; null skips loading.
Component* GameObject::AttachComponent(std::unique_ptr<Component> component, const void* loadData) {
    Component* raw = detail::Lifecycle::Attach(this, std::move(component));
    if (loadData) raw->Load(*static_cast<const nlohmann::json*>(loadData));
    detail::Lifecycle::Awaken(raw);
    return raw;
}

GameObject* GameObject::Find(std::string_view name, bool includeSelf) const {
    if (includeSelf && m_name == name) return const_cast<GameObject*>(this);
    for (auto& c : m_children) {
        if (GameObject* found = c->Find(name, true)) return found;
    }
    return nullptr;
}

// Appends matches in depth-first order without clearing out first.
void GameObject::FindAll(std::string_view name, std::vector<GameObject*>& out, bool includeSelf) const {
    if (includeSelf && m_name == name) out.push_back(const_cast<GameObject*>(this));
    for (auto& c : m_children)
        c->FindAll(name, out, true);
}

void GameObject::SendMessage(std::string_view name, const std::any& arg) const {
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (detail::Lifecycle::IsAwoken(c) && !c->IsBeingDestroyed()) c->OnMessage(name, arg);
    }
}

void GameObject::BroadcastMessage(std::string_view name, const std::any& arg) const {
    // Tested again at each level of the recursion, so an inactive child cuts off its whole branch.
    if (!activeInHierarchy()) return;
    SendMessage(name, arg);
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->BroadcastMessage(name, arg);
}

void GameObject::RemoveComponent(Component* component) {
    // The transform cannot be removed alone, as the object relies on having one for its whole
    // life.
    if (!component || component == m_transform) return;
    component->m_destroyRequested = true;
    TreeVersion::Bump();
    if (Engine::Current()) Engine::Current()->RequestDestroy(component);
}

void GameObject::MarkDestroyRequested() {
    m_destroyRequested = true;
    TreeVersion::Bump();
    // Marking the whole subtree makes a later Destroy on a descendant return early, so only the
    // top object is queued.
    for (auto& c : m_children)
        c->MarkDestroyRequested();
}

void Destroy(GameObject* object) {
    if (!object || object->IsBeingDestroyed()) return;
    object->MarkDestroyRequested();
    if (Engine::Current()) Engine::Current()->RequestDestroy(object);
}

void Destroy(Component* component) {
    if (!component) return;
    // Destroying the transform means destroying its object, because RemoveComponent would ignore
    // the request.
    if (component == component->gameObject()->transform()) {
        Destroy(component->gameObject());
        return;
    }
    component->gameObject()->RemoveComponent(component);
}

} // namespace eng
