/*
 * Checks an object pool through the life of its clones: made in advance, handed out, taken back
 * and destroyed. The clones carry a test component that counts its lifecycle calls in a global, so
 * a test can tell a reused clone from a new one. Destruction takes effect at the end of a frame,
 * so the tests call Step before they look at its results.
 */
#include "engine/resources/ObjectPool.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Hooks {
    int awake = 0, enable = 0, disable = 0, destroy = 0;
};
// Global because the factory creates the components from the prefab, which leaves no way to hand
// them a counter. SetUp zeroes it for each test.
Hooks g_hooks;

class PooledThing : public eng::Component {
public:
    void Awake() override { ++g_hooks.awake; }
    void OnEnable() override { ++g_hooks.enable; }
    void OnDisable() override { ++g_hooks.disable; }
    void OnDestroy() override { ++g_hooks.destroy; }
};

class ObjectPoolTest : public EngineFixture {
protected:
    void SetUp() override {
        g_hooks = {};
        // The prefab names its component by this string, so the registration has to come before a
        // pool makes clones.
        eng::ComponentFactory::Register<PooledThing>("PoolTestThing");
    }
    // The child has no component, so one clone adds exactly one to a hook's count.
    std::shared_ptr<const eng::Prefab> Template() const {
        return std::make_shared<eng::Prefab>(
            "Test/Thing",
            nlohmann::json::parse(R"({"name": "Thing", "components": [{"type": "PoolTestThing"}],
                                                     "children": [{"name": "Face"}]})"));
    }

    eng::Ref<eng::GameObject> board = eng::GameObject::Create("Board");
};

TEST_F(ObjectPoolTest, PreparedClonesWaitInactiveUnderTheRoot) {
    eng::ObjectPool pool(Template(), nullptr, 3);
    EXPECT_EQ(pool.freeCount(), 3u);
    EXPECT_EQ(pool.liveCount(), 0u);
    ASSERT_NE(pool.root(), nullptr);
    EXPECT_EQ(pool.root()->childCount(), 3u);
    EXPECT_FALSE(pool.root()->child(0)->activeSelf());
    // Awake runs when a clone is made, even though it waits inactive.
    EXPECT_EQ(g_hooks.awake, 3);
    EXPECT_EQ(g_hooks.enable, 0); // only when handed out
}

TEST_F(ObjectPoolTest, GetHandsOutActiveUnderTheParentAndReleaseTakesBack) {
    eng::ObjectPool pool(Template(), nullptr, 2);
    auto* thing = pool.Get<PooledThing>(board.Get());
    ASSERT_NE(thing, nullptr);
    eng::GameObject* o = thing->gameObject();
    EXPECT_EQ(o->parent(), board.Get());
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(g_hooks.enable, 1);
    EXPECT_EQ(pool.liveCount(), 1u);
    EXPECT_EQ(pool.freeCount(), 1u);

    o->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(pool.Release(o));
    EXPECT_EQ(o->parent(), pool.root());
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(g_hooks.disable, 1);
    EXPECT_EQ(pool.liveCount(), 0u);
    EXPECT_EQ(pool.freeCount(), 2u);

    // A refused release changes nothing: the free count stays at 2 and OnDisable is not called
    // again.
    EXPECT_FALSE(pool.Release(o));           // already back
    EXPECT_FALSE(pool.Release(board.Get())); // never handed out
    EXPECT_EQ(pool.freeCount(), 2u);
    EXPECT_EQ(g_hooks.disable, 1);

    // The same clone comes out again, keeping its local values; none is made.
    EXPECT_EQ(pool.Get(board.Get()), o);
    EXPECT_EQ(o->transform()->localScale(), eng::Vec3(2, 2, 2));
    // Both Awake calls date from the pool's construction, so this Get made no clone.
    EXPECT_EQ(g_hooks.awake, 2);
}

TEST_F(ObjectPoolTest, AnEmptyPoolMakesANewCloneAndSkipsDestroyedOnes) {
    eng::ObjectPool pool(Template(), board.Get(), 1);
    EXPECT_EQ(pool.root()->parent(), board.Get());
    eng::Destroy(pool.root()->child(0)); // a free clone destroyed from outside
    Step();
    EXPECT_EQ(pool.freeCount(), 0u);
    eng::GameObject* a = pool.Get();
    eng::GameObject* b = pool.Get();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), nullptr); // top level without a parent
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(pool.liveCount(), 2u);
    // One prepared clone and two new ones. The destroyed clone is not handed out, and a and b are
    // both made on demand.
    EXPECT_EQ(g_hooks.awake, 3);
}

TEST_F(ObjectPoolTest, ClearDestroysFreeClonesAndTakesBackOrDestroysLiveOnes) {
    eng::ObjectPool keep(Template(), nullptr, 2);
    eng::GameObject* kept = keep.Get(board.Get());
    keep.Clear(false);
    Step();
    EXPECT_EQ(keep.liveCount(), 0u);
    // Of two clones the waiting one is destroyed and the live one comes back, which leaves one
    // free.
    EXPECT_EQ(keep.freeCount(), 1u);
    EXPECT_EQ(kept->parent(), keep.root());

    eng::ObjectPool drop(Template(), nullptr, 2);
    // Held by a Ref, which turns empty when its object is destroyed; a plain pointer would dangle
    // after the Step.
    eng::Ref<eng::GameObject> dropped = drop.Get(board.Get());
    drop.Clear(true);
    Step();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(drop.liveCount() + drop.freeCount(), 0u);
    EXPECT_EQ(drop.root()->childCount(), 0u);
}

TEST_F(ObjectPoolTest, PoolWhoseRootIsGoneHandsOutNothing) {
    eng::ObjectPool pool(Template(), board.Get(), 2);
    // The pool's root is a child of the board, so it goes too, along with the clones waiting under
    // it.
    eng::Destroy(board.Get());
    Step();
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.freeCount(), 0u);
}

} // namespace
