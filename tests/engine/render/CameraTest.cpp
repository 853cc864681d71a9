#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include "../UiTestUtil.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class CameraTest : public EngineFixture {};

// The main camera is kept between calls: each change that makes another camera the
// first active, enabled main one (or none) must show at the next call.
TEST_F(CameraTest, MainFollowsEveryChangeOfTheTree) {
    struct Case {
        std::string change;
        std::function<void(eng::Camera* first)> apply;
    };
    const std::vector<Case> cases{
        {"no longer main", [](eng::Camera* c) { c->SetMain(false); }},
        {"disabled", [](eng::Camera* c) { c->SetEnabled(false); }},
        {"object deactivated", [](eng::Camera* c) { c->gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](eng::Camera* c) {
             auto* parent = eng::GameObject::Create("Parent");
             c->gameObject()->SetParent(parent);
             parent->SetActive(false);
         }},
        {"destroy asked", [](eng::Camera* c) { eng::Destroy(c->gameObject()); }},
    };
    for (const Case& k : cases) {
        eng::Camera* first = uitest::MakeCamera("First");
        eng::Camera* second = uitest::MakeCamera("Second");
        ASSERT_EQ(eng::Camera::main(), first) << k.change;
        k.apply(first);
        EXPECT_EQ(eng::Camera::main(), second) << k.change;
        second->SetMain(false);
        EXPECT_EQ(eng::Camera::main(), nullptr) << k.change;
        for (const auto& root : m_oEngine.activeScene()->rootObjects())
            eng::Destroy(root.get());
        Step();
    }
    // A camera made main again, ahead of the one found before, is found at once.
    eng::Camera* first = uitest::MakeCamera("First");
    eng::Camera* second = uitest::MakeCamera("Second");
    first->SetMain(false);
    EXPECT_EQ(eng::Camera::main(), second);
    first->SetMain(true);
    EXPECT_EQ(eng::Camera::main(), first);
    // Of two main cameras the first in scene order, not the first made.
    second->gameObject()->SetSiblingIndex(0);
    EXPECT_EQ(eng::Camera::main(), second);
}

} // namespace
