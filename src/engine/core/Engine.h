#pragma once
// The running engine: the loaded scenes, the frame loop and the systems that hang off it
// (input, tweens, timers, drawing). There is one Engine at a time; Engine::Current()
// reaches it. A back end delivers its events (pause, quit, window size, input queued for
// the frame) before it calls Step() once per frame; nothing in Step blocks.
//
// One frame, in order (docs/DEVELOPING.md, "A frame", shows where the app and the
// framework hook in):
//   1. time advances (Time::BeginFrame), then the input queued since the last frame is
//      applied (Input::BeginFrame)
//   2. systems' PreUpdate, in SystemOrder: device replies, layout, pointer events
//   3. Start on components that have not started, then Update on all, in scene order
//   4. routines waiting on game or real time or the next frame
//   5. systems' PostUpdate, in SystemOrder: timers, then tweens
//   6. LateUpdate on all components
//   7. systems' Render (the draw)
//   8. routines waiting for the end of the frame
//   9. deferred destroys, then queued scene loads and unloads
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;
class GameObject;
class Component;
class TweenSystem;
class TimerSystem;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Progress of an asynchronous scene load or unload. A load reaches progress 0.9 and
// waits there while allowSceneActivation is false; isDone turns true once the scene is
// active (progress 1).
class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    bool allowSceneActivation() const { return m_allowActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }

private:
    friend class Engine;
    float m_progress = 0;
    bool m_done = false;
    bool m_allowActivation = true;
};

// Where a system stands among the others: each phase calls the systems in this order,
// whatever order they were added in. The one list of the frame's systems.
enum class SystemOrder {
    DeviceReplies, // replies of the device plugin, before anything reads them
    Layout,        // the layout made again after a screen change, before events hit it
    Input,         // pointer and key events on objects
    Focus,         // the keys' focus on buttons, after the pointer's events
    Timers,        // timers before tweens in the after-update pass
    Tweens,
    Rendering, // the draw list and the back end's draw
    Observers, // watchers of the whole frame (the state dump at quit)
};

// A part of the engine that takes part in every frame (see the frame order above).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual SystemOrder order() const { return SystemOrder::Observers; }
    virtual void PreUpdate() {}
    virtual void PostUpdate() {}
    virtual void Render() {}
    // Called for every object about to be destroyed, before its hooks run.
    virtual void OnObjectDestroyed(GameObject* /*object*/) {}
    virtual void OnQuit() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return s_current; }

    // One frame with the measured real time step (seconds).
    void Step(float realDelta);

    // --- scenes
    // Loads a scene file (assets/Scenes/<name>.json) at the end of this frame; asked by
    // the hooks of a scene being built or unloaded there, at the end of the next. Single
    // mode first unloads every scene but the persistent one.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Loads a scene at once (tests and the first scene of a run).
    Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Makes an empty scene at once (tests, programmatic scenes).
    Scene* CreateScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    Scene* activeScene() const { return m_activeScene; }
    void SetActiveScene(Scene* scene) { m_activeScene = scene; }
    Scene* GetSceneByName(std::string_view name) const;
    // The loaded scenes in load order (the persistent scene is not among them).
    std::vector<Scene*> loadedScenes() const;
    // Whether the scene is one of the loaded scenes or the persistent one.
    bool HoldsScene(const Scene* scene) const;
    Scene* persistentScene();
    void DontDestroyOnLoad(GameObject* object);
    // Registers a scene file's content without a file (tests); a name given again takes
    // the new content.
    void RegisterSceneData(const std::string& name, std::string text);

    // Finds an object by name over all loaded scenes (then the persistent scene),
    // depth-first, each object before its children.
    GameObject* Find(std::string_view name) const;
    // Calls f for every object of every scene in order (loaded scenes, then persistent).
    void ForEachObject(const std::function<void(GameObject*)>& f) const;
    // Calls f for every root object in that order.
    void ForEachRoot(const std::function<void(GameObject*)>& f) const;
    // The first object in that order for which the test holds; none when none does.
    GameObject* FindObject(const std::function<bool(GameObject*)>& test) const;
    // Sends the message to every component of every active object, in scene order.
    void BroadcastAll(std::string_view name, const std::any& arg = {});

    // --- application events (delivered by the back end; take effect at once)
    void SendApplicationPause(bool pause);
    // Sees every application pause before it is delivered; one for which it returns false
    // is not delivered (a replay drives the pause itself). An empty function lets all through.
    void SetApplicationPauseFilter(std::function<bool(bool pause)> filter) {
        m_pauseFilter = std::move(filter);
    }
    // Calls the quit hooks, marks the application as quitting and destroys every object.
    void Quit();
    bool hasQuit() const { return m_quit; }

    // --- systems and routines
    // Adds a system at its place in SystemOrder (after those of the same place); adding
    // it again does nothing.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    RoutineRunner& routines() { return m_routines; }
    TweenSystem& tweens() { return *m_tweens; }
    TimerSystem& timers() { return *m_timers; }

    // Destroy requests are applied at the end of the frame.
    void RequestDestroy(Object* object);
    // Destroys every requested object now (also used between test steps).
    void FlushDestroyed();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op; // none for a synchronous load
        bool unload = false;
        int framesWaited = 0;
    };
    template <typename F>
    void ForEachActiveComponent(F&& f) const;
    void CollectComponents();
    // The components of the active objects, in scene order.
    std::vector<Ref<Component>> ActiveComponents() const;
    // Whether the collected component's Update or LateUpdate is due now.
    bool IsDue(const Component* c) const;
    void ApplySceneOperations();
    Scene* BuildScene(const std::string& name, LoadSceneMode mode);
    void UnloadScene(Scene* scene);
    void DestroyNow(GameObject* object);
    void NotifyDestroyed(GameObject* object);

    static inline Engine* s_current = nullptr;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_activeScene = nullptr;
    std::vector<EngineSystem*> m_systems;
    RoutineRunner m_routines;
    std::unique_ptr<TimerSystem> m_timers;
    std::unique_ptr<TweenSystem> m_tweens;
    std::vector<InstanceId> m_destroyQueue;
    std::vector<PendingLoad> m_pendingLoads;
    std::vector<Component*> m_unstarted;              // see CollectComponents
    std::vector<Component*> m_updates, m_lateUpdates; // those of them with the hook
    std::uint64_t m_componentsVersion = 0;
    bool m_allStarted = false; // every collected component has started
    std::vector<std::pair<std::string, std::string>> m_sceneData;
    std::function<bool(bool)> m_pauseFilter;
    bool m_quit = false;
};

} // namespace eng
