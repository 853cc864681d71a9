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
inline eng::Camera* MakeCamera(const std::string& name = "Main Camera", float depth = 0) {
    auto* go = eng::GameObject::Create(name);
    go->transform()->SetLocalPosition({0, 0, -5});
    auto* cam = go->AddComponent<eng::Camera>();
    cam->SetOrthographicSize(6.4f);
    cam->SetDepth(depth);
    cam->SetMain(true);
    return cam;
}

inline eng::Canvas* MakeCanvas(const std::string& name, eng::Camera* camera, int order = 0,
                               const char* layer = "DefaultUI") {
    auto* go = eng::GameObject::Create(name, nullptr, true);
    auto* canvas = go->AddComponent<eng::Canvas>();
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->SetScaleMode(eng::CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    scaler->SetScreenMatchMode(eng::ScreenMatchMode::Expand);
    canvas->SetRenderMode(camera ? eng::RenderMode::ScreenSpaceCamera : eng::RenderMode::ScreenSpaceOverlay);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    return canvas;
}

// A rect object under a parent: anchors min = max = anchor unless stretched.
inline eng::GameObject* MakeRect(const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                                 eng::Vec2 size, eng::Vec2 anchor = {0.5f, 0.5f}) {
    auto* go = eng::GameObject::Create(name, parent, true);
    auto* rt = go->rectTransform();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

inline eng::Image* MakeImage(const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                             eng::Vec2 size) {
    return MakeRect(name, parent, pos, size)->AddComponent<eng::Image>();
}

// Resets the screen and the input around each test.
struct ScreenGuard {
    explicit ScreenGuard(int width = 720, int height = 1280) {
        eng::Screen::Reset();
        eng::Screen::SetSize(width, height);
        eng::Input::Reset();
    }
    ~ScreenGuard() {
        eng::Screen::Reset();
        eng::Input::Reset();
    }
};

} // namespace uitest
