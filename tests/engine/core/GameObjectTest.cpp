#include "engine/core/GameObject.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Recorder : public eng::Component {
public:
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class GameObjectTest : public EngineFixture {
protected:
    void SetUp() override { g_calls.clear(); }
};

// Flips its own object's activity once, from inside OnEnable or OnDisable.
class Flipper : public Recorder {
public:
    bool flipInEnable = false;
    bool flipInDisable = false;
    void OnEnable() override {
        Recorder::OnEnable();
        if (std::exchange(flipInEnable, false)) gameObject()->SetActive(false);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (std::exchange(flipInDisable, false)) gameObject()->SetActive(true);
    }
};

// Moves its object to the root of the scene from inside Awake or OnEnable ("on" in the
// file: "awake" or "enable").
class Mover : public eng::Component {
public:
    std::string on;
    void Load(const nlohmann::json& data) override { on = data.value("on", ""); }
    void Awake() override {
        if (on == "awake") gameObject()->SetParent(nullptr);
    }
    void OnEnable() override {
        if (on == "enable") gameObject()->SetParent(nullptr);
    }
};

TEST_F(GameObjectTest, HooksRunInEngineOrder) {
    auto* go = eng::GameObject::Create("A");
    go->AddComponent<Recorder>();
    Step();
    Step();
    eng::Destroy(go);
    EXPECT_EQ(g_calls.size(), 7u); // not yet destroyed: deferred to the end of the frame
    Step();
    // An object whose destroy is pending gets no further updates.
    std::vector<std::string> want = {"r.Awake",  "r.OnEnable",   "r.Start",     "r.Update",   "r.LateUpdate",
                                     "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(g_calls, want);
}

TEST_F(GameObjectTest, WeakHandleReadsNoneAfterDestroy) {
    auto* go = eng::GameObject::Create("A");
    eng::Ref<eng::GameObject> ref(go);
    eng::Destroy(go);
    EXPECT_TRUE(ref); // still alive until the end of the frame
    EXPECT_TRUE(ref->IsBeingDestroyed());
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(GameObjectTest, DestroyAndCreateDuringUpdateKeepIterationValid) {
    // Each component destroys its own object and one already updated; the first also
    // makes a new object. Every original updates once, the victim only before its
    // destroy, and the new object starts next frame.
    struct Churn : eng::Component {
        eng::Ref<eng::GameObject> victim;
        bool spawn = false;
        int* updates = nullptr;
        void Update() override {
            ++*updates;
            eng::Destroy(gameObject());
            if (victim) eng::Destroy(victim.Get());
            if (spawn) eng::GameObject::Create("Spawned")->AddComponent<Recorder>()->tag = "s";
        }
    };
    int updates = 0;
    std::vector<eng::GameObject*> objs;
    for (int i = 0; i < 4; ++i) {
        objs.push_back(eng::GameObject::Create("K" + std::to_string(i)));
        auto* c = objs[i]->AddComponent<Churn>();
        c->updates = &updates;
        c->spawn = i == 0;
        if (i > 0) c->victim = objs[i - 1];
    }
    Step();
    EXPECT_EQ(updates, 4);
    ASSERT_EQ(m_oEngine.activeScene()->rootObjects().size(), 1u);
    EXPECT_EQ(m_oEngine.activeScene()->rootObjects()[0]->name(), "Spawned");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"})); // tag is set after Awake
    Step();
    EXPECT_EQ(g_calls.back(), "s.LateUpdate");
}

TEST_F(GameObjectTest, DeactivationPropagatesToChildren) {
    auto* parent = eng::GameObject::Create("P");
    auto* child = eng::GameObject::Create("C", parent);
    child->AddComponent<Recorder>()->tag = "c";
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    child->SetActive(false); // already inactive in the hierarchy: no hook
    parent->SetActive(true);
    child->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

// The engine keeps its hook lists between frames: each change of the tree must show in
// the next frame's updates, for classes that inherit their Update and for classes made
// by name.
TEST_F(GameObjectTest, UpdatesFollowEveryTreeChangeByTheNextFrame) {
    eng::ComponentFactory::Register<Flipper>("TestFlipper");
    auto* hidden = eng::GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* a = eng::GameObject::Create("A");
    static_cast<Recorder*>(a->AddComponent<Flipper>())->tag = "a"; // Update inherited
    auto* b = eng::GameObject::Create("B");
    auto* byName = static_cast<Recorder*>(b->AttachComponent(eng::ComponentFactory::Create("TestFlipper")));
    byName->tag = "b";
    Step();
    auto updates = [this] {
        g_calls.clear();
        Step();
        std::vector<std::string> out;
        for (const std::string& call : g_calls)
            if (call.ends_with(".Update")) out.push_back(call.substr(0, 1));
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(updates(), (Names{"a", "b"}));
    a->SetParent(hidden);
    EXPECT_EQ(updates(), (Names{"b"}));
    a->SetParent(nullptr);
    byName->SetEnabled(false);
    EXPECT_EQ(updates(), (Names{"a"}));
    byName->SetEnabled(true);
    hidden->SetActive(true);
    EXPECT_EQ(updates(), (Names{"b", "a"})); // a came back last among the roots
    b->SetParent(hidden);
    hidden->SetActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(updates(), (Names{"a"}));
}

// Transforms have no frame hooks: every object has one, so the engine must not call
// an empty Update and LateUpdate on each of them every frame.
TEST_F(GameObjectTest, TransformsStayOutOfTheUpdateLists) {
    for (bool rect : {false, true}) {
        const eng::Transform* t = eng::GameObject::Create("O", nullptr, rect)->transform();
        EXPECT_FALSE(t->hasUpdate()) << rect;
        EXPECT_FALSE(t->hasLateUpdate()) << rect;
    }
}

TEST_F(GameObjectTest, ActivityChangedInsideItsOwnHooksKeepsEnableAndDisablePaired) {
    // A component that deactivates its object in OnEnable (or reactivates it in OnDisable)
    // ends that change: the components after it see the object as it now is.
    auto* go = eng::GameObject::Create("A");
    go->SetActive(false);
    auto* flip = go->AddComponent<Flipper>();
    flip->tag = "f";
    go->AddComponent<Recorder>();
    g_calls.clear();

    flip->flipInEnable = true;
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"f.OnEnable", "f.OnDisable"}));
    g_calls.clear();
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"f.OnEnable", "r.OnEnable"}));
    g_calls.clear();

    flip->flipInDisable = true;
    go->SetActive(false);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"f.OnDisable", "f.OnEnable"}));
    g_calls.clear();
    go->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"f.OnDisable", "r.OnDisable"}));
}

TEST_F(GameObjectTest, ChildMovedAwayInsideItsHookLeavesNoSiblingWithoutHooks) {
    eng::ComponentFactory::Register<Mover>("TestMover");
    eng::ComponentFactory::Register<Recorder>("TestRecorder");
    for (const char* on : {"awake", "enable"}) {
        SCOPED_TRACE(on);
        g_calls.clear();
        auto tree = nlohmann::json::parse(R"({"name": "P", "active": false, "children": [
            {"name": "Mover", "components": [{"type": "TestMover"}]},
            {"name": "Sibling", "components": [{"type": "TestRecorder"}]}]})");
        tree["children"][0]["components"][0]["on"] = on;
        eng::GameObject* p = eng::Instantiate(eng::Prefab("Test/Tree", tree));
        p->SetActive(true);
        EXPECT_EQ(p->childCount(), 1u);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    }
}

TEST_F(GameObjectTest, SystemsHearOfEveryObjectOfADestroyedTreeBeforeItsHooks) {
    struct Listener : eng::EngineSystem {
        void OnObjectDestroyed(eng::GameObject* object) override {
            g_calls.push_back("destroyed " + object->name());
        }
    } listener;
    m_oEngine.AddSystem(&listener);
    auto* parent = eng::GameObject::Create("P");
    eng::GameObject::Create("C", parent)->AddComponent<Recorder>();
    g_calls.clear();
    eng::Destroy(parent);
    Step();
    m_oEngine.RemoveSystem(&listener);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"destroyed P", "destroyed C", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(GameObjectTest, FindIsDepthFirstObjectFirst) {
    auto* root = eng::GameObject::Create("X");
    auto* a = eng::GameObject::Create("A", root);
    auto* deep = eng::GameObject::Create("X", a);
    eng::GameObject::Create("X", root);
    EXPECT_EQ(root->Find("X"), root);
    EXPECT_EQ(root->Find("X", false), deep);
    std::vector<eng::GameObject*> all;
    root->FindAll("X", all);
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(GameObjectTest, SurvivesSingleSceneLoad) {
    m_oEngine.RegisterSceneData("Next", R"({"objects": [{"name": "Fresh"}]})");
    auto* keep = eng::GameObject::Create("Keep");
    eng::GameObject::Create("Lose");
    m_oEngine.DontDestroyOnLoad(keep);
    m_oEngine.LoadScene("Next");
    Step();
    EXPECT_NE(m_oEngine.Find("Keep"), nullptr);
    EXPECT_EQ(m_oEngine.Find("Lose"), nullptr);
    EXPECT_NE(m_oEngine.Find("Fresh"), nullptr);
    EXPECT_EQ(m_oEngine.activeScene()->name(), "Next");
}

// Counts its builds; while fewer than five, its Awake asks for its own scene again.
class Reloader : public eng::Component {
public:
    static inline int s_builds = 0;
    void Awake() override {
        if (++s_builds < 5) eng::Engine::Current()->LoadScene("Loop");
    }
    void Start() override { g_calls.push_back("Start " + std::to_string(s_builds)); }
};

TEST_F(GameObjectTest, LoadAskedWhileASceneIsBuiltWaitsForTheNextFrame) {
    // Every scene gets its first frame before it is replaced; a scene that reloads
    // itself from Awake does not lock the frame.
    eng::ComponentFactory::Register<Reloader>("TestReloader");
    m_oEngine.RegisterSceneData("Loop",
                                R"({"objects": [{"name": "R", "components": [{"type": "TestReloader"}]}]})");
    Reloader::s_builds = 0;
    m_oEngine.LoadScene("Loop");
    Step();
    EXPECT_EQ(Reloader::s_builds, 1);
    Step();
    EXPECT_EQ(Reloader::s_builds, 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Start 1"}));
}

// Asks for a scene to be loaded when it is destroyed.
class LoadOnDestroy : public eng::Component {
public:
    void OnDestroy() override { eng::Engine::Current()->LoadScene("After", eng::LoadSceneMode::Additive); }
};

TEST_F(GameObjectTest, UnloadWhoseHooksAskForALoadCompletesFirst) {
    eng::ComponentFactory::Register<LoadOnDestroy>("TestLoadOnDestroy");
    m_oEngine.RegisterSceneData(
        "Before", R"({"objects": [{"name": "B", "components": [{"type": "TestLoadOnDestroy"}]}]})");
    m_oEngine.RegisterSceneData("After", R"({"objects": [{"name": "A"}]})");
    m_oEngine.LoadSceneNow("Before");
    auto op = m_oEngine.UnloadSceneAsync("Before");
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(m_oEngine.GetSceneByName("Before"), nullptr);
    EXPECT_EQ(m_oEngine.GetSceneByName("After"), nullptr);
    Step();
    EXPECT_NE(m_oEngine.GetSceneByName("After"), nullptr);
}

} // namespace
