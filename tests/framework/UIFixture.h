#pragma once
// A running engine with an event system, the framework's component types and one
// overlay canvas filling a 720 x 1280 screen (one canvas unit per pixel), with the popup
// and topmost roots a scene manager would lay out. Pointer helpers take reference
// coordinates (origin bottom-left). Frames are fixed 1/60 s steps.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/base/FrameworkComponents.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/scene/CSceneManager.h"
#include "framework/schedule/CScheduleManager.h"
#include "framework/touch/UIComponents.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

class UIFixture : public EngineFixture {
protected:
    UIFixture() {
        eng::Application::SetAssetPath(KESTROVA_SOURCE_DIR "/assets");
        eng::Screen::Reset();
        CSceneManager::ResetRunState();
        RegisterUIComponents();
        RegisterFrameworkComponents();
        m_oEngine.AddSystem(&m_oEvents);
        m_oEngine.CreateScene("UITest", eng::LoadSceneMode::Single);

        eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        m_pPopupRoot = MakeRoot("PopupUIs", canvas);
        m_pTopmostRoot = MakeRoot("TopmostUIs", canvas);
        CSceneManager::CanvasSize = {720, 1280};
        CSceneManager::PopupUIRoot = m_pPopupRoot;
        CSceneManager::TopmostUIRoot = m_pTopmostRoot;
        m_pNav = CNavigationManager::Instance();
        CScheduleManager::Instance();
    }
    ~UIFixture() override { m_oEngine.RemoveSystem(&m_oEvents); }

    // Pointer input, delivered at the start of the next frame.
    static eng::Vec2 Window(eng::Vec2 a_stPos) { return {a_stPos.x, 1280 - a_stPos.y}; }
    void Press(eng::Vec2 a_stPos) { eng::Input::PushPointerDown(Window(a_stPos)); }
    void Move(eng::Vec2 a_stPos) { eng::Input::PushPointerMove(Window(a_stPos)); }
    void Release(eng::Vec2 a_stPos) { eng::Input::PushPointerUp(Window(a_stPos)); }
    // A press and a release at one place, one frame each.
    void Tap(eng::Vec2 a_stPos) {
        Press(a_stPos);
        Step();
        Release(a_stPos);
        Step();
    }
    // A press, moves in 5-unit steps, and a release, one frame each.
    void Drag(eng::Vec2 a_stFrom, eng::Vec2 a_stTo) {
        Press(a_stFrom);
        Step();
        const eng::Vec2 d = a_stTo - a_stFrom;
        const int steps = std::max(1, int(d.Length() / 5));
        for (int i = 1; i <= steps; ++i) {
            Move(a_stFrom + d * (float(i) / float(steps)));
            Step();
        }
        Release(a_stTo);
        Step();
    }

    // Registers a template under a resource path in the resource cache.
    std::shared_ptr<const eng::Prefab> AddPrefab(const std::string& a_oPath, nlohmann::json a_oRoot) {
        auto prefab = std::make_shared<const eng::Prefab>(a_oPath, std::move(a_oRoot));
        CResManager::Instance()->AddPrefab(a_oPath, prefab);
        return prefab;
    }

    // A rect node: centred anchors and pivot, at a_oPos with a_oSize.
    static nlohmann::json Rect(nlohmann::json a_oPos = {0, 0}, nlohmann::json a_oSize = {0, 0}) {
        return {
            {"anchor", {0.5, 0.5}}, {"pivot", {0.5, 0.5}}, {"anchoredPosition", a_oPos}, {"size", a_oSize}};
    }

    eng::EventSystem m_oEvents;
    eng::GameObject* m_pPopupRoot = nullptr;
    eng::GameObject* m_pTopmostRoot = nullptr;
    CNavigationManager* m_pNav = nullptr;

private:
    // A root laid out as the scene manager lays out "PopupUIs": its origin at the
    // canvas's bottom-left corner, so positions under it are reference coordinates.
    static eng::GameObject* MakeRoot(const std::string& a_oName, eng::GameObject* a_pCanvas) {
        eng::GameObject* root = eng::GameObject::Create(a_oName, a_pCanvas, true);
        root->rectTransform()->SetAnchoredPosition({-360, -640});
        root->rectTransform()->SetSizeDelta({0, 0});
        return root;
    }
};
