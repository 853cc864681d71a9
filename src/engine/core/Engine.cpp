#include "engine/core/Engine.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/BuiltinComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/TreeVersion.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/time/TimerSystem.h"
#include "engine/time/TweenSystem.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <cassert>

namespace eng {
namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
// An asynchronous load reads its file in the first frame and reaches 0.9 in the next.
constexpr int kAsyncLoadFrames = 2;
} // namespace

Engine::Engine() {
    assert(!s_current && "only one Engine at a time");
    s_current = this;
    // This state is static and outlives an engine, so a second engine in the same process must
    // start with a fresh clock and no leftover quit request.
    Time::Reset();
    Application::SetQuitting(false);
    Application::ResetQuitRequest();
    RegisterBuiltinComponents();
    m_timers = std::make_unique<TimerSystem>();
    m_tweens = std::make_unique<TweenSystem>();
    AddSystem(m_timers.get());
    AddSystem(m_tweens.get());
}

Engine::~Engine() {
    // Free every object without hooks beyond destruction; routines first, since they may
    // refer to the components.
    m_routines.Clear();
    m_pendingLoads.clear();
    m_scenes.clear();
    m_persistent.reset();
    // Cleared last, so code that runs while the scenes are freed can still reach the engine.
    s_current = nullptr;
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(m_systems.begin(), m_systems.end(), system) != m_systems.end()) return;
    // upper_bound places a system after those of equal order, so equals run in the order they were
    // added: adding C (1) to A (0), B (1), D (2) gives A, B, C, D.
    auto at = std::upper_bound(
        m_systems.begin(), m_systems.end(), system,
        [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
    m_systems.insert(at, system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    m_systems.erase(std::remove(m_systems.begin(), m_systems.end(), system), m_systems.end());
}

template <typename F>
void Engine::ForEachActiveComponent(F&& f) const {
    auto visit = [&f](auto&& self, GameObject* o) -> void {
        if (!o->activeSelf()) return;
        for (auto& c : o->components())
            f(c.get());
        for (auto& ch : o->children())
            self(self, ch.get());
    };
    for (auto& scene : m_scenes) {
        for (auto& root : scene->m_roots)
            visit(visit, root.get());
    }
    if (m_persistent) {
        for (auto& root : m_persistent->m_roots)
            visit(visit, root.get());
    }
}

// The components of the active objects in scene order that have not started, and those
// with an Update or LateUpdate of their own, not being destroyed, collected again only
// when the tree changed: every make, free, move, activation, enabling and destroy request
// moves TreeVersion, so while it stands every pointer of the lists is alive, the object
// of each is active, and nothing of the update lists is being destroyed. (A component
// that has started never starts again, so the started ones need no place in a list.)
void Engine::CollectComponents() {
    if (m_componentsVersion == TreeVersion::current()) return;
    m_unstarted.clear();
    m_updates.clear();
    m_lateUpdates.clear();
    ForEachActiveComponent([this](Component* c) {
        if (!detail::Lifecycle::HasStarted(c)) m_unstarted.push_back(c);
        if (!c->hasUpdate() && !c->hasLateUpdate()) return;
        if (c->IsBeingDestroyed()) return;
        if (c->hasUpdate()) m_updates.push_back(c);
        if (c->hasLateUpdate()) m_lateUpdates.push_back(c);
    });
    m_componentsVersion = TreeVersion::current();
    m_allStarted = m_unstarted.empty();
}

std::vector<Ref<Component>> Engine::ActiveComponents() const {
    std::vector<Ref<Component>> out;
    ForEachActiveComponent([&out](Component* c) { out.emplace_back(c); });
    return out;
}

bool Engine::IsDue(const Component* c) const {
    if (!c->enabled()) return false;
    // Unchanged tree: the object is active and nothing of it is being destroyed; with
    // every enabled component started, enabled is all there is to ask.
    if (m_componentsVersion == TreeVersion::current())
        return m_allStarted || detail::Lifecycle::HasStarted(c);
    return detail::Lifecycle::HasStarted(c) && c->isActiveAndEnabled() && !c->IsBeingDestroyed();
}

void Engine::Step(float realDelta) {
    if (m_quit) return;
    Time::BeginFrame(realDelta);
    Input::BeginFrame();
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->PreUpdate();
    if (m_quit) return;

    // The list is this frame's snapshot: destroys are deferred to its end, so every
    // pointer stays valid through the frame; each is re-checked before its hook.
    CollectComponents();
    if (!m_allStarted) {
        bool all = true;
        for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
            Component* c = m_unstarted[i];
            detail::Lifecycle::StartIfDue(c);
            // A disabled one cannot start before it is enabled, which collects again.
            all = all && (detail::Lifecycle::HasStarted(c) || !c->enabled());
        }
        m_allStarted = all && m_componentsVersion == TreeVersion::current();
    }
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        Component* c = m_updates[i];
        if (IsDue(c)) c->Update();
    }
    m_routines.Tick(false, Time::deltaTime(), Time::unscaledDeltaTime());
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->PostUpdate();
    for (std::size_t i = 0; i < m_lateUpdates.size(); ++i) {
        Component* c = m_lateUpdates[i];
        if (IsDue(c)) c->LateUpdate();
    }
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->Render();
    m_routines.Tick(true, Time::deltaTime(), Time::unscaledDeltaTime());

    FlushDestroyed();
    ApplySceneOperations();
}

// --- destruction

void Engine::RequestDestroy(Object* object) {
    // Queued by id rather than pointer, since the object may be freed with its parent before the
    // queue is worked off.
    if (object) m_destroyQueue.push_back(object->GetInstanceID());
}

// Systems hear of an object before its children, while the whole subtree still exists.
void Engine::NotifyDestroyed(GameObject* object) {
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->OnObjectDestroyed(object);
    for (std::size_t i = 0; i < object->childCount(); ++i)
        NotifyDestroyed(object->child(i));
}

// Marked first, so that IsBeingDestroyed is true in the hooks that follow. The object is unlinked
// and freed only after the systems and its own hooks have seen it.
void Engine::DestroyNow(GameObject* object) {
    object->MarkDestroyRequested();
    NotifyDestroyed(object);
    detail::Lifecycle::DestroyTree(object);
    // Looked up after the hooks, because they may have changed the list.
    auto& list = object->Siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
    if (it != list.end()) {
        // Moved out before the erase, so the object is off the list by the time its destructor
        // runs.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
    }
}

void Engine::FlushDestroyed() {
    // Hooks run while destroying may ask for more destroys; keep going until none is left.
    while (!m_destroyQueue.empty()) {
        std::vector<InstanceId> queue;
        queue.swap(m_destroyQueue);
        for (InstanceId id : queue) {
            Object* o = Object::FindById(id);
            // Already gone: asked for twice, or freed with a parent earlier in the queue.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject* owner = c->gameObject();
                detail::Lifecycle::Destroy(c);
                // Must come before the component is freed, since its routines are found by the
                // owner's pointer.
                c->StopAllRoutines();
                auto& comps = owner->m_components;
                auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
                if (it != comps.end()) {
                    std::unique_ptr<Component> doomed = std::move(*it);
                    comps.erase(it);
                }
            }
        }
    }
}

// --- scenes

Scene* Engine::persistentScene() {
    // Made on first use and kept outside m_scenes, so Single loads, GetSceneByName and
    // loadedScenes pass it by.
    if (!m_persistent) {
        m_persistent = std::make_unique<Scene>(kPersistentSceneName);
        m_persistent->m_loaded = true;
    }
    return m_persistent.get();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves: passing a child also keeps its root and siblings.
    GameObject* root = object;
    while (root->parent())
        root = root->parent();
    root->MoveToScene(persistentScene());
}

Scene* Engine::GetSceneByName(std::string_view name) const {
    // Additive loads can give two scenes the same name; the one loaded first is returned.
    for (auto& s : m_scenes) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : m_scenes)
        out.push_back(s.get());
    return out;
}

void Engine::RegisterSceneData(const std::string& name, std::string text) {
    auto it = std::find_if(m_sceneData.begin(), m_sceneData.end(), [&](auto& p) { return p.first == name; });
    if (it != m_sceneData.end())
        it->second = std::move(text);
    else
        m_sceneData.emplace_back(name, std::move(text));
}

Scene* Engine::CreateScene(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Each unload takes its scene off the list, which ends the loop.
        while (!m_scenes.empty())
            UnloadScene(m_scenes.back().get());
    }
    m_scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = m_scenes.back().get();
    scene->m_loaded = true;
    // An additive scene becomes active only when no other is.
    if (mode == LoadSceneMode::Single || !m_activeScene) m_activeScene = scene;
    return scene;
}

void Engine::UnloadScene(Scene* scene) {
    // Destroy the roots with their hooks, then drop the scene.
    while (!scene->m_roots.empty())
        DestroyNow(scene->m_roots.back().get());
    // Carries out destroys the hooks asked for while the scene still exists. The queue is shared,
    // so those pending for other scenes happen now too.
    FlushDestroyed();
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& p) { return p.get() == scene; });
    if (it == m_scenes.end()) return;
    std::unique_ptr<Scene> doomed = std::move(*it);
    m_scenes.erase(it);
    // The oldest remaining scene takes over: with A and B loaded and A active, unloading A
    // activates B.
    if (m_activeScene == scene) m_activeScene = m_scenes.empty() ? nullptr : m_scenes.front().get();
}

Scene* Engine::BuildScene(const std::string& name, LoadSceneMode mode) {
    nlohmann::json data;
    auto registered =
        std::find_if(m_sceneData.begin(), m_sceneData.end(), [&](auto& p) { return p.first == name; });
    // Registered text wins over a file of the same name. It is parsed without exceptions: bad text
    // gives a discarded value, which the object test below refuses, and the file is not tried
    // instead.
    if (registered != m_sceneData.end()) {
        data = nlohmann::json::parse(registered->second, nullptr, false);
    } else if (auto file = Resources::LoadJson("Scenes/" + name)) {
        data = *file;
    }
    if (!data.is_object()) {
        Log::Error(fmt::format("scene \"{}\" could not be loaded", name));
        return nullptr;
    }
    // Static because nodes may refer to it. A scene without an "objects" array loads as an empty
    // one, not as an error.
    static const nlohmann::json none = nlohmann::json::array();
    auto objs = data.find("objects");
    const nlohmann::json& nodes = objs != data.end() && objs->is_array() ? *objs : none;
    // Checked whole before anything is unloaded: a refused file leaves the scenes as they are.
    if (std::string error = detail::CheckTreeList(nodes); !error.empty()) {
        Log::Error(fmt::format("scene \"{}\" could not be loaded: {}", name, error));
        return nullptr;
    }
    Scene* scene = CreateScene(name, mode);
    // All objects are built before any creation hook runs, so a hook in the first root can already
    // find the last.
    std::vector<GameObject*> roots;
    for (const auto& node : nodes) {
        if (GameObject* o = detail::BuildCheckedObject(node, nullptr, scene)) roots.push_back(o);
    }
    for (GameObject* o : roots)
        detail::RunCreationHooks(o);
    return scene;
}

// Acts at once: a Single load from a component hook inside Step would free objects that the
// frame's snapshot still points to.
Scene* Engine::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    return BuildScene(name, mode);
}

void Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
    // With no operation attached, the load does not wait for frames or activation, only for the
    // entries ahead of it.
    m_pendingLoads.push_back({name, mode, nullptr});
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    m_pendingLoads.push_back({name, mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // The mode is a filler here; the unload branch does not read it.
    m_pendingLoads.push_back({name, LoadSceneMode::Additive, op, true});
    return op;
}

void Engine::ApplySceneOperations() {
    if (m_pendingLoads.empty()) return;
    // Operations are applied in the order asked. An asynchronous load that is still
    // waiting (for its frames or for activation) holds back the ones behind it. The
    // hooks of a build or an unload may ask for more: those wait for the next frame, as
    // if asked during it, so every scene gets its first frame before it is replaced.
    const std::size_t asked = m_pendingLoads.size();
    std::size_t done = 0;
    for (; done < asked; ++done) {
        // Copied: the hooks run below may add to the queue and move its entries.
        const PendingLoad p = m_pendingLoads[done];
        if (p.unload) {
            // When no scene has the name the operation still finishes, so whoever waits on it can
            // go on.
            if (Scene* s = GetSceneByName(p.name)) UnloadScene(s);
            if (p.op) {
                p.op->m_progress = 1;
                p.op->m_done = true;
            }
            continue;
        }
        if (p.op) {
            // Counted in the queue entry, not in the copy, so that the count lasts into the next
            // frame.
            const int waited = ++m_pendingLoads[done].framesWaited;
            // With two load frames progress is 0.45, then 0.9, where it stays until activation is
            // allowed.
            p.op->m_progress = std::min(0.9f, 0.9f * float(waited) / kAsyncLoadFrames);
            if (waited < kAsyncLoadFrames || !p.op->allowSceneActivation()) break;
        }
        BuildScene(p.name, p.mode);
        if (p.op) {
            p.op->m_progress = 1;
            p.op->m_done = true;
        }
    }
    // Drops only the finished front part. If three were asked and the second is still waiting,
    // done is 1 and two entries stay, ahead of any that hooks added.
    m_pendingLoads.erase(m_pendingLoads.begin(), m_pendingLoads.begin() + std::ptrdiff_t(done));
}

// --- queries and messages

void Engine::ForEachObject(const std::function<void(GameObject*)>& f) const {
    // Inactive objects are visited too, unlike in CollectComponents. f must not add or remove
    // scenes, because the scene list is walked by iterator.
    auto visit = [&](auto&& self, GameObject* o) -> void {
        f(o);
        for (std::size_t i = 0; i < o->childCount(); ++i)
            self(self, o->child(i));
    };
    for (auto& scene : m_scenes) {
        for (std::size_t i = 0; i < scene->m_roots.size(); ++i)
            visit(visit, scene->m_roots[i].get());
    }
    if (m_persistent) {
        for (std::size_t i = 0; i < m_persistent->m_roots.size(); ++i)
            visit(visit, m_persistent->m_roots[i].get());
    }
}

void Engine::ForEachRoot(const std::function<void(GameObject*)>& f) const {
    for (auto& scene : m_scenes) {
        for (std::size_t i = 0; i < scene->m_roots.size(); ++i)
            f(scene->m_roots[i].get());
    }
    if (m_persistent) {
        for (std::size_t i = 0; i < m_persistent->m_roots.size(); ++i)
            f(m_persistent->m_roots[i].get());
    }
}

bool Engine::HoldsScene(const Scene* scene) const {
    if (scene && scene == m_persistent.get()) return true;
    return std::any_of(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s.get() == scene; });
}

GameObject* Engine::FindObject(const std::function<bool(GameObject*)>& test) const {
    auto visit = [&](auto&& self, GameObject* o) -> GameObject* {
        if (test(o)) return o;
        for (std::size_t i = 0; i < o->childCount(); ++i)
            if (GameObject* found = self(self, o->child(i))) return found;
        return nullptr;
    };
    for (auto& scene : m_scenes) {
        for (std::size_t i = 0; i < scene->m_roots.size(); ++i)
            if (GameObject* found = visit(visit, scene->m_roots[i].get())) return found;
    }
    if (m_persistent) {
        for (std::size_t i = 0; i < m_persistent->m_roots.size(); ++i)
            if (GameObject* found = visit(visit, m_persistent->m_roots[i].get())) return found;
    }
    return nullptr;
}

GameObject* Engine::Find(std::string_view name) const {
    for (auto& scene : m_scenes) {
        if (GameObject* o = scene->Find(name)) return o;
    }
    return m_persistent ? m_persistent->Find(name) : nullptr;
}

void Engine::BroadcastAll(std::string_view name, const std::any& arg) {
    std::vector<Ref<GameObject>> roots;
    ForEachRoot([&](GameObject* o) { roots.emplace_back(o); });
    for (auto& r : roots) {
        if (GameObject* o = r.Get()) o->BroadcastMessage(name, arg);
    }
}

void Engine::SendApplicationPause(bool pause) {
    if (m_pauseFilter && !m_pauseFilter(pause)) return;
    for (auto& r : ActiveComponents()) {
        Component* c = r.Get();
        if (c && detail::Lifecycle::IsAwoken(c) && c->isActiveAndEnabled()) c->OnApplicationPause(pause);
    }
}

void Engine::Quit() {
    if (m_quit) return;
    for (auto& r : ActiveComponents()) {
        Component* c = r.Get();
        if (c && detail::Lifecycle::IsAwoken(c) && c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
    Application::SetQuitting(true);
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->OnQuit();
    m_quit = true;
    // Nothing is collected any more: a frame that quits ends its hook passes here.
    m_unstarted.clear();
    m_updates.clear();
    m_lateUpdates.clear();
    m_routines.Clear();
    m_pendingLoads.clear();
    while (!m_scenes.empty())
        UnloadScene(m_scenes.back().get());
    if (m_persistent) {
        while (!m_persistent->m_roots.empty())
            DestroyNow(m_persistent->m_roots.back().get());
        FlushDestroyed();
    }
}

} // namespace eng
