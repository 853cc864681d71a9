/*
 * Checks how objects are found by name and how messages travel across loaded scenes. The set-up
 * gives several objects the same name at different depths and in two scenes, with one inactive and
 * one kept across loads, so order and filtering show in the results. Listener writes what it hears
 * to g_oHeard, a global that has to be cleared before each test.
 */
#include "framework/scene/FuncScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_oHeard;

class Listener : public eng::Component {
public:
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override {
        // The pointer form of any_cast gives null for an empty or different argument instead of
        // throwing, so such a message is recorded without a number.
        const int* value = std::any_cast<int>(&a_oArg);
        g_oHeard.push_back(gameObject()->scene()->name() + "/" + gameObject()->name() + ":" +
                           std::string(a_oName) + (value ? std::to_string(*value) : ""));
    }
};

class FuncSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_oHeard.clear();
        eng::Scene* root = m_oEngine.CreateScene("Root", eng::LoadSceneMode::Single);
        eng::Scene* sub = m_oEngine.CreateScene("Sub", eng::LoadSceneMode::Additive);
        // Root: A(child X), X;  Sub: X (inactive), Y
        auto* a = eng::GameObject::CreateIn(root, "A");
        eng::GameObject::Create("X", a)->AddComponent<Listener>();
        eng::GameObject::CreateIn(root, "X")->AddComponent<Listener>();
        auto* subX = eng::GameObject::CreateIn(sub, "X");
        subX->AddComponent<Listener>();
        subX->SetActive(false);
        eng::GameObject::CreateIn(sub, "Y")->AddComponent<Listener>();
        // Objects that survive loads belong to no scene that is searched.
        auto* kept = eng::GameObject::CreateIn(root, "Kept");
        kept->AddComponent<Listener>();
        m_oEngine.DontDestroyOnLoad(kept);
    }
    eng::Engine m_oEngine;
};

TEST_F(FuncSceneTest, LookUpsFollowSceneOrderThenDepthFirst) {
    eng::GameObject* first = Func::FindObj("X");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent()->name(), "A");
    auto all = Func::FindObjs("X");
    ASSERT_EQ(all.size(), 3u);
    // A's child comes first because the search goes down into A before it turns to the next root
    // object. The third match shows that inactive objects are found too.
    EXPECT_EQ(all[1]->parent(), nullptr);
    EXPECT_EQ(all[1]->scene()->name(), "Root");
    EXPECT_EQ(all[2]->scene()->name(), "Sub");
    EXPECT_EQ(Func::FindObj("Kept"), nullptr);
    EXPECT_EQ(Func::FindObj("Missing"), nullptr);
    EXPECT_TRUE(Func::FindComponent<Listener>("A")); // on a child of the object found
    EXPECT_EQ(Func::FindComponent<Listener>("Missing"), nullptr);
    // Three objects are called X, but only the first is searched, and it has one listener.
    EXPECT_EQ(Func::FindComponents<Listener>("X").size(), 1u);

    std::vector<std::string> scenes;
    Func::EnumerateScenes([&](eng::Scene* s) { scenes.push_back(s->name()); });
    EXPECT_EQ(scenes, (std::vector<std::string>{"Root", "Sub"}));
}

TEST_F(FuncSceneTest, MessagesReachTheNamedObjectOrEveryActiveObjectOfTheLoadedScenes) {
    Func::SendMsg("X", "Ping", 7);
    Func::SendMsg("Missing", "Ping"); // no receiver: nothing
    // One entry for three objects of that name: only the first one found is told.
    EXPECT_EQ(g_oHeard, (std::vector<std::string>{"Root/X:Ping7"}));
    g_oHeard.clear();
    Func::BroadcastMsg("ResetLocalize");
    // The two equal entries are A's child and the root object X. The X in Sub is missing because
    // it is inactive, and Kept because its scene is not searched.
    EXPECT_EQ(g_oHeard, (std::vector<std::string>{"Root/X:ResetLocalize", "Root/X:ResetLocalize",
                                                  "Sub/Y:ResetLocalize"}));
}

} // namespace
