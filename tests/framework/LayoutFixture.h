#pragma once
// A SceneFixture whose frames run the layout system, with objects made from JSON nodes
// (templates kept for the fixture's life) under a given parent.
#include "framework/SceneFixture.h"

#include "engine/core/Prefab.h"
#include "framework/scene/CSceneLayout.h"

#include <memory>
#include <vector>

class LayoutFixture : public SceneFixture {
protected:
    LayoutFixture() { m_oEngine.AddSystem(&m_oLayout); }
    ~LayoutFixture() override { m_oEngine.RemoveSystem(&m_oLayout); }

    // A plain 720 x 1280 screen with scene "A" loaded; its manager.
    TestSceneManager* StartScene() {
        eng::Screen::SetSize(720, 1280);
        RegisterScene("A");
        m_oEngine.LoadSceneNow("A");
        return ManagerOf("A");
    }

    eng::GameObject* Make(const nlohmann::json& a_oNode, eng::GameObject* a_oParent) {
        m_oPrefabs.push_back(
            std::make_unique<eng::Prefab>("Prefabs/Test/" + a_oNode["name"].get<std::string>(), a_oNode));
        return eng::Instantiate(*m_oPrefabs.back(), a_oParent);
    }

    CSceneLayoutSystem m_oLayout;
    std::vector<std::unique_ptr<eng::Prefab>> m_oPrefabs;
};
