/*
 * Builds scenes and templates in memory, loads them through an engine, and checks that input which
 * is too deep, includes itself or creates too many objects is refused as a whole. The fixture
 * subscribes to the log and collects error texts, so a test can check that a refusal logged
 * exactly one error. Templates go into a static resource cache under a path, and scene data is
 * registered with the engine under a name; both must be in place before the load that names them.
 * A test that loads more than once clears the collected errors in between, so a count belongs to
 * one load.
 */
#include "engine/core/Prefab.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Scene and template files are outside bytes: a tree too deep, too large or including
// itself is refused with one clear error and builds nothing.
class PrefabTest : public ::testing::Test {
protected:
    // The cache is reached through static calls and outlives a fixture, so it is emptied at both
    // ends: no test sees templates another one registered.
    PrefabTest() {
        eng::Resources::ClearCache();
        // The callback captures this, so the subscription must not outlive the fixture. The
        // members are constructed before this body runs, so errors is ready to be appended to.
        eng::Log::Subscribe("PrefabTest", [this](std::string_view text, std::string_view, eng::LogType type) {
            if (type == eng::LogType::Error) errors.emplace_back(text);
        });
    }
    ~PrefabTest() override {
        // Unsubscribing comes first because errors is declared after engine and so is destroyed
        // before it: an error logged while the engine shuts down would otherwise be appended to a
        // dead vector.
        eng::Log::Unsubscribe("PrefabTest");
        eng::Resources::ClearCache();
    }

    static void AddTemplate(const std::string& path, json root) {
        eng::Resources::RegisterPrefab(path, std::make_shared<const eng::Prefab>(path, std::move(root)));
    }
    // A scene file of one chain of objects nested depth deep.
    static std::string NestedScene(int depth) {
        // The leaf counts as one level, so both loops start at 1: depth 3 gives two Node objects
        // around one Leaf, and depth 1 gives the Leaf alone. Loops build the text, so a depth of
        // 30000 needs no recursion here.
        std::string text = R"({"objects": [)";
        for (int i = 1; i < depth; ++i)
            text += R"({"name": "Node", "children": [)";
        text += R"({"name": "Leaf"})";
        for (int i = 1; i < depth; ++i)
            text += "]}";
        return text + "]}";
    }
    static int CountObjects(eng::Scene* scene) {
        int count = 0;
        // A lambda has no name for itself inside its body, so it is handed to itself as self in
        // order to recurse.
        auto visit = [&](auto&& self, eng::GameObject* o) -> void {
            ++count;
            for (std::size_t i = 0; i < o->childCount(); ++i)
                self(self, o->child(i));
        };
        for (auto& root : scene->rootObjects())
            visit(visit, root.get());
        return count;
    }

    eng::Engine engine;
    std::vector<std::string> errors;
};

TEST_F(PrefabTest, NestingIsBoundedAndTheSceneBeforeStays) {
    engine.RegisterSceneData("Deep", NestedScene(30000));
    // The bound is inclusive: a chain of exactly kMaxObjectDepth loads, and one level more is
    // refused.
    engine.RegisterSceneData("AtTheBound", NestedScene(eng::detail::kMaxObjectDepth));
    engine.RegisterSceneData("OverTheBound", NestedScene(eng::detail::kMaxObjectDepth + 1));

    // This scene is loaded first so that the refused loads below have an active scene to leave
    // alone.
    ASSERT_TRUE(engine.LoadSceneNow("AtTheBound"));
    // A chain has one object per level, so the object count equals the depth.
    EXPECT_EQ(CountObjects(engine.activeScene()), eng::detail::kMaxObjectDepth);
    EXPECT_TRUE(errors.empty());
    for (const char* name : {"Deep", "OverTheBound"}) {
        errors.clear();
        EXPECT_FALSE(engine.LoadSceneNow(name)) << name;
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
        EXPECT_EQ(engine.activeScene()->name(), "AtTheBound");
    }
}

TEST_F(PrefabTest, ATemplateIncludingItselfIsRefused) {
    // One row registers its templates and instantiates T/A, so each row must define T/A.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, json>> templates;
        bool refused;
    };
    // The json library reads a braced list made only of pairs that start with a string as an
    // object, and other lists as an array. The inner braces here therefore give an array of two
    // child objects.
    const json twiceB = {{"name", "A"}, {"children", {{{"template", "T/B"}}, {{"template", "T/B"}}}}};
    // In the second row the circle closes through the root of T/C, which is itself a reference to
    // T/A and not a parent with a child. The third row guards against too strict a check: T/B
    // appears twice, but never inside itself.
    const Case cases[] = {
        {"directly", {{"T/A", {{"name", "A"}, {"children", {{{"template", "T/A"}}}}}}}, true},
        {"through others",
         {{"T/A", {{"name", "A"}, {"children", {{{"template", "T/B"}}}}}},
          {"T/B", {{"name", "B"}, {"children", {{{"template", "T/C"}}}}}},
          {"T/C", {{"template", "T/A"}}}},
         true},
        {"the same template twice side by side", {{"T/A", twiceB}, {"T/B", {{"name", "B"}}}}, false},
    };
    for (const Case& c : cases) {
        // The rows reuse paths such as T/A and T/B, so leftovers of the row before must go.
        eng::Resources::ClearCache();
        errors.clear();
        for (const auto& [path, root] : c.templates)
            AddTemplate(path, root);
        // A new scene for each row makes the object count start at zero.
        eng::Scene* scene = engine.CreateScene(c.what, eng::LoadSceneMode::Single);
        eng::GameObject* built = eng::Instantiate(*eng::Resources::LoadPrefab("T/A"));
        if (c.refused) {
            EXPECT_FALSE(built) << c.what;
            // Nothing half-built may stay behind: A itself must be gone too, not just the child
            // that closed the circle.
            EXPECT_EQ(CountObjects(scene), 0) << c.what;
            ASSERT_EQ(errors.size(), 1u) << c.what;
            EXPECT_NE(errors[0].find("includes itself"), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(built) << c.what;
            // One A and two copies of B.
            EXPECT_EQ(CountObjects(scene), 3) << c.what;
            EXPECT_TRUE(errors.empty()) << c.what;
        }
    }
}

TEST_F(PrefabTest, OneLoadCreatesABoundedNumberOfObjects) {
    // Each level holds ten copies of the level below: 10^6 objects from a few bytes.
    for (int level = 0; level < 6; ++level) {
        // T/L0 names T/L1 before that is registered, which works because a template is only stored
        // here and its references are followed when something loads it.
        json children = json::array();
        for (int i = 0; i < 10; ++i)
            children.push_back({{"template", "T/L" + std::to_string(level + 1)}});
        AddTemplate("T/L" + std::to_string(level), {{"name", "L"}, {"children", children}});
    }
    AddTemplate("T/L6", {{"name", "Leaf"}});
    engine.RegisterSceneData("Bomb", json{{"objects", {{{"template", "T/L0"}}}}}.dump());
    EXPECT_FALSE(engine.LoadSceneNow("Bomb"));
    // One error for the whole load, not one for each object over the bound.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("more than"), std::string::npos) << errors[0];

    // The bound is per load: two roots that fit alone but not together are refused too.
    errors.clear();
    json half = json::array();
    // With a bound of 1000, say, this gives 501 children and 502 objects with the Half root. One
    // copy fits, while two make 1004 and do not.
    for (std::size_t i = 0; i < eng::detail::kMaxObjectsPerLoad / 2 + 1; ++i)
        half.push_back({{"name", "O"}});
    AddTemplate("T/Half", {{"name", "Half"}, {"children", half}});
    engine.RegisterSceneData("TwoHalves",
                             json{{"objects", {{{"template", "T/Half"}}, {{"template", "T/Half"}}}}}.dump());
    engine.RegisterSceneData("OneHalf", json{{"objects", {{{"template", "T/Half"}}}}}.dump());
    EXPECT_FALSE(engine.LoadSceneNow("TwoHalves"));
    EXPECT_EQ(errors.size(), 1u);
    // Loading this after the refusal also shows that the count starts again with each load.
    EXPECT_TRUE(engine.LoadSceneNow("OneHalf"));
}

} // namespace
