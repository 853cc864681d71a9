/*
 * Checks the scene helpers of CExtension: searching an object tree by name, and setting or
 * converting positions. Each test builds a small hierarchy while the fixture's engine is alive and
 * compares pointers or coordinates.
 */
#include "foundation/CExtensionScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Selectable.h"
#include "foundation/CExtension.h"

#include <gtest/gtest.h>

namespace {

class CExtensionSceneTest : public ::testing::Test {
protected:
    eng::Engine m_oEngine;
};

TEST_F(CExtensionSceneTest, FindChildIsDepthFirstAndTheObjectItselfOnlyWhenAsked) {
    auto* root = eng::GameObject::Create("Item");
    auto* first = eng::GameObject::Create("A", root);
    auto* deep = eng::GameObject::Create("Item", first);
    auto* second = eng::GameObject::Create("Item", root);
    second->SetActive(false);
    // Breadth-first order would meet second, a direct child, before deep, which lies under A.
    EXPECT_EQ(CExtension::ExFindChild(root, "Item"), deep);
    EXPECT_EQ(CExtension::ExFindChild(root, "Item", true), root);
    EXPECT_EQ(CExtension::ExFindChild(root, "Missing"), nullptr);
    EXPECT_EQ(CExtension::ExFindChild(root->scene(), "A"), first);
    // The cast picks the overload for objects, since a bare nullptr could also mean a scene.
    EXPECT_EQ(CExtension::ExFindChild(static_cast<eng::GameObject*>(nullptr), "A"), nullptr);

    auto* button = eng::GameObject::Create("Button", second)->AddComponent<eng::Selectable>();
    // The objects named Item have no Selectable of their own, and the one on the child named
    // Button does not count for them.
    EXPECT_EQ(CExtension::ExFindComponent<eng::Selectable>(root, "Item"), nullptr);
    // The button lies under second, which is inactive, so inactive branches have to be searched
    // too.
    EXPECT_EQ(CExtension::ExFindComponent<eng::Selectable>(root, "Button"), button);
}

TEST_F(CExtensionSceneTest, PositionsAreSetWholeOrByAxisAbsolutelyOrRelatively) {
    auto* parent = eng::GameObject::Create("Parent");
    auto* child = eng::GameObject::Create("Child", parent);
    CExtension::ExSetLocalPos(parent->transform(), {10, 20, 0});
    CExtension::ExSetLocalScale(parent->transform(), {2, 2, 1});
    CExtension::ExSetLocalPos(child->transform(), {1, 1, 0});
    // Relative, so x becomes 1 + 2 = 3; the next call has no such flag and replaces y with 5.
    CExtension::ExSetLocalPosX(child->transform(), 2, true);
    CExtension::ExSetLocalPosY(child->transform(), 5);
    EXPECT_TRUE(CExtension::ExIsEquals(child->transform()->localPosition(), eng::Vec3{3, 5, 0}));
    // Scale applies before the offset: 10 + 2 * 3 = 16 and 20 + 2 * 5 = 30.
    const eng::Vec3 world = CExtension::ExToWorld(parent->transform(), {3, 5, 0});
    EXPECT_TRUE(CExtension::ExIsEquals(world, eng::Vec3{16, 30, 0}));
    EXPECT_TRUE(
        CExtension::ExIsEquals(CExtension::ExToLocal(parent->transform(), world), eng::Vec3{3, 5, 0}));
}

} // namespace
