#include "engine/core/Engine.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/BuiltinComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/time/TimerSystem.h"
#include "engine/time/TweenSystem.h"

#include <algorithm>
#include <cassert>

namespace eng {
namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
// An asynchronous load reads its file in the first frame and reaches 0.9 in the next.
constexpr int kAsyncLoadFrames = 2;
} // namespace

Engine::Engine() {
    assert(!s_pCurrent && "only one Engine at a time");
    s_pCurrent = this;
    Time::Reset();
    Application::SetQuitting(false);
    Application::ResetQuitRequest();
    RegisterBuiltinComponents();
    // Timers run before tweens in the after-update pass.
    m_oTimers = std::make_unique<TimerSystem>();
    m_oTweens = std::make_unique<TweenSystem>();
    AddSystem(m_oTimers.get());
    AddSystem(m_oTweens.get());
}

Engine::~Engine() {
    // Free every object without hooks beyond destruction; routines first, since they may
    // refer to the components.
    m_oRoutines.Clear();
    m_oPendingLoads.clear();
    m_oScenes.clear();
    m_oPersistent.reset();
    s_pCurrent = nullptr;
}

void Engine::AddSystem(EngineSystem* a_pSystem) {
    if (std::find(m_oSystems.begin(), m_oSystems.end(), a_pSystem) == m_oSystems.end())
        m_oSystems.push_back(a_pSystem);
}

void Engine::RemoveSystem(EngineSystem* a_pSystem) {
    m_oSystems.erase(std::remove(m_oSystems.begin(), m_oSystems.end(), a_pSystem), m_oSystems.end());
}

void Engine::CollectComponents() {
    m_oFrameComponents.clear();
    auto visit = [this](auto&& self, GameObject* o) -> void {
        if (!o->activeSelf()) return;
        for (auto& c : o->components())
            m_oFrameComponents.push_back(c.get());
        for (auto& ch : o->children())
            self(self, ch.get());
    };
    for (auto& scene : m_oScenes) {
        for (auto& root : scene->m_oRoots)
            visit(visit, root.get());
    }
    if (m_oPersistent) {
        for (auto& root : m_oPersistent->m_oRoots)
            visit(visit, root.get());
    }
}

void Engine::Step(float a_fRealDelta) {
    if (m_bQuit) return;
    Time::BeginFrame(a_fRealDelta);
    for (std::size_t i = 0; i < m_oSystems.size(); ++i)
        m_oSystems[i]->PreUpdate();
    if (m_bQuit) return;

    // The snapshot holds raw pointers for this frame only: destroys are deferred to its
    // end, so every pointer stays valid; each is re-checked before its hook.
    CollectComponents();
    for (std::size_t i = 0; i < m_oFrameComponents.size(); ++i) {
        Component* c = m_oFrameComponents[i];
        if (!c->m_bStarted && c->m_bAwoken && c->isActiveAndEnabled() && !c->IsBeingDestroyed()) {
            c->m_bStarted = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < m_oFrameComponents.size(); ++i) {
        Component* c = m_oFrameComponents[i];
        if (c->m_bStarted && c->isActiveAndEnabled() && !c->IsBeingDestroyed()) c->Update();
    }
    m_oRoutines.Tick(false, Time::deltaTime(), Time::unscaledDeltaTime());
    for (std::size_t i = 0; i < m_oSystems.size(); ++i)
        m_oSystems[i]->PostUpdate();
    for (std::size_t i = 0; i < m_oFrameComponents.size(); ++i) {
        Component* c = m_oFrameComponents[i];
        if (c->m_bStarted && c->isActiveAndEnabled() && !c->IsBeingDestroyed()) c->LateUpdate();
    }
    for (std::size_t i = 0; i < m_oSystems.size(); ++i)
        m_oSystems[i]->Render();
    m_oRoutines.Tick(true, Time::deltaTime(), Time::unscaledDeltaTime());
    m_oFrameComponents.clear();

    FlushDestroyed();
    ApplySceneOperations();
}

// --- destruction

void Engine::RequestDestroy(Object* a_pObject) {
    if (a_pObject) m_oDestroyQueue.push_back(a_pObject->GetInstanceID());
}

void Engine::NotifyDestroyed(GameObject* a_pObject) {
    for (std::size_t i = 0; i < m_oSystems.size(); ++i)
        m_oSystems[i]->OnObjectDestroyed(a_pObject);
    for (std::size_t i = 0; i < a_pObject->childCount(); ++i)
        NotifyDestroyed(a_pObject->child(i));
}

void Engine::DestroyNow(GameObject* a_pObject) {
    a_pObject->MarkDestroyRequested();
    NotifyDestroyed(a_pObject);
    a_pObject->CallDestroyHooks();
    auto& list = a_pObject->Siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == a_pObject; });
    if (it != list.end()) {
        std::unique_ptr<GameObject> doomed = std::move(*it);
        list.erase(it);
    }
}

void Engine::FlushDestroyed() {
    // Hooks run while destroying may ask for more destroys; keep going until none is left.
    while (!m_oDestroyQueue.empty()) {
        std::vector<InstanceId> queue;
        queue.swap(m_oDestroyQueue);
        for (InstanceId id : queue) {
            Object* o = Object::FindById(id);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                GameObject* owner = c->gameObject();
                if (c->m_bEnabledCalled) {
                    c->m_bEnabledCalled = false;
                    c->OnDisable();
                }
                if (c->m_bAwoken) c->OnDestroy();
                c->StopAllRoutines();
                auto& comps = owner->m_oComponents;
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
    if (!m_oPersistent) {
        m_oPersistent = std::make_unique<Scene>(kPersistentSceneName);
        m_oPersistent->m_bLoaded = true;
    }
    return m_oPersistent.get();
}

void Engine::DontDestroyOnLoad(GameObject* a_pObject) {
    if (!a_pObject) return;
    GameObject* root = a_pObject;
    while (root->parent())
        root = root->parent();
    root->MoveToScene(persistentScene());
}

Scene* Engine::GetSceneByName(std::string_view a_oName) const {
    for (auto& s : m_oScenes) {
        if (s->name() == a_oName) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : m_oScenes)
        out.push_back(s.get());
    return out;
}

void Engine::RegisterSceneData(const std::string& a_oName, std::string a_oJson) {
    m_oSceneData.emplace_back(a_oName, std::move(a_oJson));
}

Scene* Engine::CreateScene(const std::string& a_oName, LoadSceneMode a_eMode) {
    if (a_eMode == LoadSceneMode::Single) {
        while (!m_oScenes.empty())
            UnloadScene(m_oScenes.back().get());
    }
    m_oScenes.push_back(std::make_unique<Scene>(a_oName));
    Scene* scene = m_oScenes.back().get();
    scene->m_bLoaded = true;
    if (a_eMode == LoadSceneMode::Single || !m_pActiveScene) m_pActiveScene = scene;
    return scene;
}

void Engine::UnloadScene(Scene* a_pScene) {
    // Destroy the roots with their hooks, then drop the scene.
    while (!a_pScene->m_oRoots.empty())
        DestroyNow(a_pScene->m_oRoots.back().get());
    FlushDestroyed();
    auto it = std::find_if(m_oScenes.begin(), m_oScenes.end(), [&](auto& p) { return p.get() == a_pScene; });
    if (it == m_oScenes.end()) return;
    std::unique_ptr<Scene> doomed = std::move(*it);
    m_oScenes.erase(it);
    if (m_pActiveScene == a_pScene) m_pActiveScene = m_oScenes.empty() ? nullptr : m_oScenes.front().get();
}

Scene* Engine::BuildScene(const std::string& a_oName, LoadSceneMode a_eMode) {
    nlohmann::json data;
    auto registered =
        std::find_if(m_oSceneData.begin(), m_oSceneData.end(), [&](auto& p) { return p.first == a_oName; });
    if (registered != m_oSceneData.end()) {
        data = nlohmann::json::parse(registered->second, nullptr, false);
    } else if (auto file = Resources::LoadJson("Scenes/" + a_oName)) {
        data = *file;
    }
    if (!data.is_object()) {
        Log::Error(fmt::format("scene \"{}\" could not be loaded", a_oName));
        return nullptr;
    }
    Scene* scene = CreateScene(a_oName, a_eMode);
    std::vector<GameObject*> roots;
    if (auto objs = data.find("objects"); objs != data.end() && objs->is_array()) {
        for (auto& node : *objs) {
            if (GameObject* o = detail::BuildObject(node, nullptr, scene)) roots.push_back(o);
        }
    }
    for (GameObject* o : roots)
        detail::RunCreationHooks(o);
    return scene;
}

Scene* Engine::LoadSceneNow(const std::string& a_oName, LoadSceneMode a_eMode) {
    return BuildScene(a_oName, a_eMode);
}

void Engine::LoadScene(const std::string& a_oName, LoadSceneMode a_eMode) {
    m_oPendingLoads.push_back({a_oName, a_eMode, nullptr});
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& a_oName, LoadSceneMode a_eMode) {
    auto op = std::make_shared<AsyncOperation>();
    m_oPendingLoads.push_back({a_oName, a_eMode, op});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(const std::string& a_oName) {
    auto op = std::make_shared<AsyncOperation>();
    m_oPendingLoads.push_back({a_oName, LoadSceneMode::Additive, op, true});
    return op;
}

void Engine::ApplySceneOperations() {
    if (m_oPendingLoads.empty()) return;
    // Operations are applied in the order asked. An asynchronous load that is still
    // waiting (for its frames or for activation) holds back the ones behind it. The
    // hooks of a build or an unload may ask for more: those wait for the next frame, as
    // if asked during it, so every scene gets its first frame before it is replaced.
    const std::size_t asked = m_oPendingLoads.size();
    std::size_t done = 0;
    for (; done < asked; ++done) {
        // Copied: the hooks run below may add to the queue and move its entries.
        const PendingLoad p = m_oPendingLoads[done];
        if (p.unload) {
            if (Scene* s = GetSceneByName(p.name)) UnloadScene(s);
            if (p.op) {
                p.op->m_fProgress = 1;
                p.op->m_bDone = true;
            }
            continue;
        }
        if (p.op) {
            const int waited = ++m_oPendingLoads[done].framesWaited;
            p.op->m_fProgress = std::min(0.9f, 0.9f * float(waited) / kAsyncLoadFrames);
            if (waited < kAsyncLoadFrames || !p.op->allowSceneActivation()) break;
        }
        BuildScene(p.name, p.mode);
        if (p.op) {
            p.op->m_fProgress = 1;
            p.op->m_bDone = true;
        }
    }
    m_oPendingLoads.erase(m_oPendingLoads.begin(), m_oPendingLoads.begin() + std::ptrdiff_t(done));
}

// --- queries and messages

void Engine::ForEachObject(const std::function<void(GameObject*)>& f) const {
    auto visit = [&](auto&& self, GameObject* o) -> void {
        f(o);
        for (std::size_t i = 0; i < o->childCount(); ++i)
            self(self, o->child(i));
    };
    for (auto& scene : m_oScenes) {
        for (std::size_t i = 0; i < scene->m_oRoots.size(); ++i)
            visit(visit, scene->m_oRoots[i].get());
    }
    if (m_oPersistent) {
        for (std::size_t i = 0; i < m_oPersistent->m_oRoots.size(); ++i)
            visit(visit, m_oPersistent->m_oRoots[i].get());
    }
}

GameObject* Engine::Find(std::string_view a_oName) const {
    for (auto& scene : m_oScenes) {
        if (GameObject* o = scene->Find(a_oName)) return o;
    }
    return m_oPersistent ? m_oPersistent->Find(a_oName) : nullptr;
}

void Engine::BroadcastAll(std::string_view a_oName, const std::any& a_oArg) {
    std::vector<Ref<GameObject>> roots;
    ForEachObject([&](GameObject* o) {
        if (!o->parent()) roots.emplace_back(o);
    });
    for (auto& r : roots) {
        if (GameObject* o = r.Get()) o->BroadcastMessage(a_oName, a_oArg);
    }
}

void Engine::SendApplicationPause(bool a_bPause) {
    CollectComponents();
    std::vector<Ref<Component>> targets(m_oFrameComponents.begin(), m_oFrameComponents.end());
    m_oFrameComponents.clear();
    for (auto& r : targets) {
        Component* c = r.Get();
        if (c && c->m_bAwoken && c->isActiveAndEnabled()) c->OnApplicationPause(a_bPause);
    }
}

void Engine::Quit() {
    if (m_bQuit) return;
    CollectComponents();
    std::vector<Ref<Component>> targets(m_oFrameComponents.begin(), m_oFrameComponents.end());
    m_oFrameComponents.clear();
    for (auto& r : targets) {
        Component* c = r.Get();
        if (c && c->m_bAwoken && c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
    Application::SetQuitting(true);
    for (std::size_t i = 0; i < m_oSystems.size(); ++i)
        m_oSystems[i]->OnQuit();
    m_bQuit = true;
    m_oRoutines.Clear();
    m_oPendingLoads.clear();
    while (!m_oScenes.empty())
        UnloadScene(m_oScenes.back().get());
    if (m_oPersistent) {
        while (!m_oPersistent->m_oRoots.empty())
            DestroyNow(m_oPersistent->m_oRoots.back().get());
        FlushDestroyed();
    }
}

} // namespace eng
