/*
 * Lets tests run real scene loads without scene files on disk. A scene name and optional extra
 * objects become JSON text, which is registered with the engine under that name; loading it builds
 * the objects through the component factory, so the component types have to be registered before a
 * load. Much of the state involved is static, so the constructor resets it for each test. The
 * fixture owns the event system it may add, while the engine holds a plain pointer to it.
 */
#pragma once
// A running engine with the framework's components registered and scenes made from small
// JSON strings: each scene is the layout skeleton a scene manager expects, carrying a
// TestSceneManager that answers the scene's name. Frames are fixed 1/60 s steps.
#include "engine/base/JsonRead.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/base/FrameworkComponents.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CLoadingSceneManager.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/scene/CSceneManager.h"
#include "framework/schedule/CScheduleManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

class TestSceneManager : public CSceneManager {
public:
    std::string m_oSceneName;
    // Navigation events in order of arrival, for tests to compare.
    std::vector<ENavigationEventType> m_oEvents;

    std::string SceneName() const override { return m_oSceneName; }
    // Takes the name from the component's own JSON entry, where SceneJson puts it; a missing key
    // gives an empty name.
    void Load(const nlohmann::json& a_oData) override {
        m_oSceneName = eng::json::Get<std::string>(a_oData, "sceneName", "");
    }
    void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override {
        // Recorded before the base class reacts, so an event that its reaction sends back here
        // comes later in the list.
        m_oEvents.push_back(a_eEventType);
        CSceneManager::OnReceiveNavigationEvent(a_eEventType);
    }
    // The start-up's first scene computes the safe-area offsets.
    void RunSetupOffsets() { SetupOffsets(); }
};

class SceneFixture : public EngineFixture {
protected:
    SceneFixture() {
        eng::Application::SetAssetPath(KESTROVA_SOURCE_DIR "/assets");
        eng::Screen::Reset();
        // Static state left by an earlier test is cleared first; the flag below is set after this
        // call so that the reset cannot undo it.
        CSceneManager::ResetRunState();
        // As if a scene manager had run already: the jump to the first scene is tested
        // on its own.
        CSceneManager::IsAwake = true;
        CLoadingSceneManager::Callback = nullptr;
        RegisterFrameworkComponents();
        eng::ComponentFactory::Register<TestSceneManager>("TestSceneManager");
        // An event system that is already current is used as it is; m_oEvents then stays null and
        // the destructor removes nothing.
        if (!eng::EventSystem::current()) {
            m_oEvents = std::make_unique<eng::EventSystem>();
            m_oEngine.AddSystem(m_oEvents.get());
        }
    }
    ~SceneFixture() override {
        // This runs before the members are destroyed, so the engine lets go of the pointer while
        // the event system still exists.
        if (m_oEvents) m_oEngine.RemoveSystem(m_oEvents.get());
    }

    // The skeleton of a scene named a_oName, with extra top-level objects.
    static std::string SceneJson(const std::string& a_oName,
                                 nlohmann::json a_oExtra = nlohmann::json::array()) {
        using nlohmann::json;
        auto rect = [](json a_oPos = {0, 0}, json a_oSize = {0, 0}) {
            return json{{"anchor", {0.5, 0.5}},
                        {"pivot", {0.5, 0.5}},
                        {"anchoredPosition", a_oPos},
                        {"size", a_oSize}};
        };
        // The UI roots carry a rect, while the object roots further down are plain objects without
        // one.
        json uiRoots = json::array();
        for (const char* name :
             {"UIs", "FixUIs", "LeftUIs", "RightUIs", "TopUIs", "BottomUIs", "PopupUIs", "TopmostUIs"})
            uiRoots.push_back({{"name", name}, {"rect", rect()}});
        json objRoots = json::array();
        for (const char* name : {"Objs", "FixObjs", "LeftObjs", "RightObjs", "TopObjs", "BottomObjs"})
            objRoots.push_back({{"name", name}});
        // In nlohmann's brace syntax a list of pairs that start with a string becomes an object,
        // so the additional braces around a single component are what make "components" an array.
        // Dropping a level changes the JSON without a compile error.
        json objects = {
            {{"name", "SceneManager"},
             {"components", {{{"type", "TestSceneManager"}, {"sceneName", a_oName}}}}},
            {{"name", "UIRoot"},
             {"children",
              {{{"name", "Canvas"},
                {"rect", rect({0, 0}, {720, 1280})},
                {"components",
                 {{{"type", "Canvas"}, {"renderMode", "Camera"}},
                  {{"type", "CanvasScaler"}, {"scaleMode", "ScaleWithScreenSize"}}}},
                {"children", uiRoots}}}}},
            {{"name", "Base"}},
            {{"name", "ObjRoot"}, {"children", objRoots}},
            {{"name", "UI Camera"}, {"components", {{{"type", "Camera"}}}}},
            {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"main", true}}}}},
        };
        // Extras are added as siblings of the skeleton's roots, after them; the default empty
        // array adds nothing.
        for (auto& extra : a_oExtra)
            objects.push_back(extra);
        return json{{"objects", objects}}.dump();
    }

    // Only makes the scene known to the engine; the test still has to load it. The name serves
    // both as the engine's key and as the manager's SceneName.
    void RegisterScene(const std::string& a_oName, nlohmann::json a_oExtra = nlohmann::json::array()) {
        m_oEngine.RegisterSceneData(a_oName, SceneJson(a_oName, std::move(a_oExtra)));
    }

    static TestSceneManager* ManagerOf(const std::string& a_oName) {
        return CSceneManager::GetSubSceneManager<TestSceneManager>(a_oName);
    }

    // Gives an empty string when no scene is active, so a comparison fails cleanly instead of
    // reading through null.
    std::string ActiveSceneName() const {
        eng::Scene* scene = m_oEngine.activeScene();
        return scene ? scene->name() : std::string();
    }

    // The screen-wide canvas from its template, kept across scene loads; returns its root.
    eng::GameObject* MakeScreenCanvas(const std::string& a_oTemplate, const std::string& a_oRoot) {
        auto prefab = eng::Resources::LoadPrefab("Prefabs/InitScene/" + a_oTemplate);
        // ASSERT_TRUE returns void and would not compile in a function that returns a pointer, so
        // the failure is recorded here and null is returned by hand.
        EXPECT_TRUE(prefab) << a_oTemplate;
        if (!prefab) return nullptr;
        eng::GameObject* canvas = eng::Instantiate(*prefab, nullptr);
        // The whole canvas is marked to survive loads, although the caller gets a root found
        // inside it.
        m_oEngine.DontDestroyOnLoad(canvas);
        return canvas->Find(a_oRoot);
    }

    std::unique_ptr<eng::EventSystem> m_oEvents;
};
