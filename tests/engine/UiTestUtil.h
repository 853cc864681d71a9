#pragma once
// Small builders for the UI tests: a screen, cameras, canvases and rect objects.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <string>

namespace uitest {

// The reference layout of the game: a camera showing 12.8 world units of height at
// (0, 0, -5), and its canvases scaled with expand matching on 720 x 1280.
inline eng::Camera* MakeCamera(const std::string& a_oName = "Main Camera", float a_fDepth = 0) {
    auto* go = eng::GameObject::Create(a_oName);
    go->transform()->SetLocalPosition({0, 0, -5});
    auto* cam = go->AddComponent<eng::Camera>();
    cam->SetOrthographicSize(6.4f);
    cam->SetDepth(a_fDepth);
    cam->SetMain(true);
    return cam;
}

inline eng::Canvas* MakeCanvas(const std::string& a_oName, eng::Camera* a_pCamera, int a_nOrder = 0,
                               const char* a_pLayer = "DefaultUI") {
    auto* go = eng::GameObject::Create(a_oName, nullptr, true);
    auto* canvas = go->AddComponent<eng::Canvas>();
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->SetScaleMode(eng::CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    scaler->SetScreenMatchMode(eng::ScreenMatchMode::Expand);
    canvas->SetRenderMode(a_pCamera ? eng::RenderMode::ScreenSpaceCamera
                                    : eng::RenderMode::ScreenSpaceOverlay);
    canvas->SetWorldCamera(a_pCamera);
    canvas->SetPlaneDistance(5);
    canvas->SetSortingLayerName(a_pLayer);
    canvas->SetSortingOrder(a_nOrder);
    return canvas;
}

// A rect object under a parent: anchors min = max = a_oAnchor unless stretched.
inline eng::GameObject* MakeRect(const std::string& a_oName, eng::GameObject* a_pParent, eng::Vec2 a_oPos,
                                 eng::Vec2 a_oSize, eng::Vec2 a_oAnchor = {0.5f, 0.5f}) {
    auto* go = eng::GameObject::Create(a_oName, a_pParent, true);
    auto* rt = go->rectTransform();
    rt->SetAnchors(a_oAnchor, a_oAnchor);
    rt->SetSizeDelta(a_oSize);
    rt->SetAnchoredPosition(a_oPos);
    return go;
}

inline eng::Image* MakeImage(const std::string& a_oName, eng::GameObject* a_pParent, eng::Vec2 a_oPos,
                             eng::Vec2 a_oSize) {
    return MakeRect(a_oName, a_pParent, a_oPos, a_oSize)->AddComponent<eng::Image>();
}

// Resets the screen and the input around each test.
struct ScreenGuard {
    explicit ScreenGuard(int a_nWidth = 720, int a_nHeight = 1280) {
        eng::Screen::Reset();
        eng::Screen::SetSize(a_nWidth, a_nHeight);
        eng::Input::Reset();
    }
    ~ScreenGuard() {
        eng::Screen::Reset();
        eng::Input::Reset();
    }
};

} // namespace uitest
