/*
 * Checks the order in which CNavigationManager tells stacked components what happens to them.
 * Receivers write each event they get into one shared log, and the tests compare that log and the
 * stack, listed from bottom to top, with what they expect. Adding tells the new top, and removing
 * takes off the entry with all above it and then tells the one left on top.
 */
#include "framework/scene/CNavigationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One log for all receivers keeps the order between them. It outlives a single test, so SetUp has
// to empty it.
std::vector<std::string> g_oEvents;

const char* Name(ENavigationEventType e) {
    switch (e) {
    case ENavigationEventType::TOP:
        return "TOP";
    case ENavigationEventType::REMOVE:
        return "REMOVE";
    case ENavigationEventType::BACK_KEY_DOWN:
        return "BACK";
    default:
        return "?";
    }
}

class Receiver : public CComponent {
public:
    std::string m_oTag;
    std::function<void(ENavigationEventType)> m_oOnEvent;
    void OnReceiveNavigationEvent(ENavigationEventType e) override {
        // Logged before anything else, because the hook and the default handling can send further
        // events. Otherwise B:REMOVE would stand before the B:BACK that caused it.
        g_oEvents.push_back(m_oTag + ":" + Name(e));
        if (m_oOnEvent) m_oOnEvent(e);
        CComponent::OnReceiveNavigationEvent(e);
    }
};

class CNavigationManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_oEvents.clear(); }
    Receiver* Make(const std::string& tag) {
        auto* r = eng::GameObject::Create(tag)->AddComponent<Receiver>();
        r->m_oTag = tag;
        return r;
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> out;
        for (auto& i : nav->ComponentInfoList())
            out.push_back(static_cast<Receiver*>(i.m_oComponent.Get())->m_oTag);
        return out;
    }
    // Declared before nav, so the engine is constructed when Instance() runs.
    eng::Engine engine;
    CNavigationManager* nav = CNavigationManager::Instance();
};

using Events = std::vector<std::string>;

TEST_F(CNavigationManagerTest, PushSendsTopToTheNewEntryOnly) {
    auto *a = Make("A"), *b = Make("B");
    nav->AddComponent(a);
    nav->AddComponent(b);
    EXPECT_EQ(g_oEvents, (Events{"A:TOP", "B:TOP"}));
    nav->AddComponent(a); // already on the stack: not moved, not told
    EXPECT_EQ(g_oEvents, (Events{"A:TOP", "B:TOP"}));
    EXPECT_EQ(Stack(), (Events{"A", "B"}));
}

TEST_F(CNavigationManagerTest, RemoveTakesEverythingAboveInOrderThenTellsTheNewTop) {
    auto *a = Make("A"), *b = Make("B"), *c = Make("C");
    for (auto* r : {a, b, c})
        nav->AddComponent(r);
    g_oEvents.clear();
    nav->RemoveComponent(b);
    // The removed entry hears first, then those above it going up, and A last, when the stack is
    // already in its final state.
    EXPECT_EQ(g_oEvents, (Events{"B:REMOVE", "C:REMOVE", "A:TOP"}));
    EXPECT_EQ(Stack(), (Events{"A"}));
    // The callback is cleared on the entries that left and kept on A, which is still on the stack.
    EXPECT_FALSE(b->NavigationCallback);
    EXPECT_FALSE(c->NavigationCallback);
    EXPECT_TRUE(a->NavigationCallback);

    g_oEvents.clear();
    nav->RemoveComponent(b); // twice: ignored
    nav->RemoveComponent(a); // the last one: nobody to tell TOP
    EXPECT_EQ(g_oEvents, (Events{"A:REMOVE"}));
    EXPECT_TRUE(nav->ComponentInfoList().empty());
}

TEST_F(CNavigationManagerTest, EventsReachTheTopOnlyAndAnEmptyStackIgnoresThem) {
    nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    EXPECT_TRUE(g_oEvents.empty());
    auto *a = Make("A"), *b = Make("B");
    a->IsIgnoreNavigationEvent = true;
    nav->AddComponent(a);
    nav->AddComponent(b);
    g_oEvents.clear();
    // The default handling takes B off on the back key; A ignores it and stays.
    nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    nav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    // The first key press gives the first three events and the second gives A:BACK. Ignoring means
    // that A takes no action, not that it is left out.
    EXPECT_EQ(g_oEvents, (Events{"B:BACK", "B:REMOVE", "A:TOP", "A:BACK"}));
    EXPECT_EQ(Stack(), (Events{"A"}));
}

TEST_F(CNavigationManagerTest, DestroyedEntryLeavesWithoutHearingRemove) {
    auto *a = Make("A"), *b = Make("B"), *c = Make("C");
    for (auto* r : {a, b, c})
        nav->AddComponent(r);
    g_oEvents.clear();
    eng::Destroy(b->gameObject());
    // The object goes away during a step, and so does its entry.
    engine.Step(1 / 60.f);
    // B is gone and cannot be told, but C above it still leaves in the normal way and A becomes
    // the top.
    EXPECT_EQ(g_oEvents, (Events{"C:REMOVE", "A:TOP"}));
    EXPECT_EQ(Stack(), (Events{"A"}));
}

TEST_F(CNavigationManagerTest, HandlerThatPushesDuringRemoveKeepsItsPush) {
    auto *a = Make("A"), *b = Make("B"), *d = Make("D");
    nav->AddComponent(a);
    nav->AddComponent(b);
    // B opens D while it is being taken off, as a closing popup may open another.
    b->m_oOnEvent = [&](ENavigationEventType e) {
        if (e == ENavigationEventType::REMOVE) nav->AddComponent(d);
    };
    g_oEvents.clear();
    nav->RemoveComponent(b);
    // D was pushed while B was being taken off, so the manager must not count it among the entries
    // above B and remove it too.
    EXPECT_EQ(Stack(), (Events{"A", "D"}));
    // Only the first two events are fixed here, so later ones may follow without failing the test.
    ASSERT_GE(g_oEvents.size(), 2u);
    EXPECT_EQ(g_oEvents[0], "B:REMOVE");
    EXPECT_EQ(g_oEvents[1], "D:TOP");
}

} // namespace
