// Cost of building one frame's draw list for a screen like the game's (a camera with 45
// sprites, a UI canvas of 60 images and 20 texts through it, four overlay canvases), of
// one pointer ray-cast over it, and the heap allocations a frame makes. Allocations are
// counted by the benchmarks' allocation counter; the target is zero per
// frame in steady state.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

eng::Canvas* MakeCanvas(const std::string& name, eng::Camera* camera, int order) {
    auto* go = eng::GameObject::Create(name, nullptr, true);
    auto* canvas = go->AddComponent<eng::Canvas>();
    go->AddComponent<eng::CanvasScaler>();
    canvas->SetRenderMode(camera ? eng::RenderMode::ScreenSpaceCamera : eng::RenderMode::ScreenSpaceOverlay);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(order);
    return canvas;
}

void BuildScene() {
    auto* camObject = eng::GameObject::Create("Main Camera");
    auto* cam = camObject->AddComponent<eng::Camera>();
    cam->SetOrthographicSize(6.4f);
    auto* board = eng::GameObject::Create("Board");
    for (int i = 0; i < 45; ++i) {
        auto* block = eng::GameObject::Create("Block", board);
        block->transform()->SetLocalPosition({float(i % 5) - 2, float(i / 5) - 4, 0});
        auto* sr = block->AddComponent<eng::SpriteRenderer>();
        sr->SetSprite(eng::Sprite::White());
        sr->SetSortingOrder(i % 3);
    }
    auto* ui = MakeCanvas("Canvas", cam, 0);
    for (int i = 0; i < 60; ++i) {
        auto* go = eng::GameObject::Create("Img", ui->gameObject(), true);
        go->rectTransform()->SetAnchoredPosition({float(i * 7 % 600) - 300, float(i * 13 % 1000) - 500});
        go->AddComponent<eng::Image>();
        if (i % 3 == 0) {
            auto* label = eng::GameObject::Create("Label", go, true);
            label->AddComponent<eng::Text>()->SetText("Score <color=#FFCC00FF>1024</color>");
        }
    }
    for (int c = 0; c < 4; ++c) {
        auto* overlay = MakeCanvas("Overlay", nullptr, c);
        auto* go = eng::GameObject::Create("Blind", overlay->gameObject(), true);
        go->AddComponent<eng::Image>();
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    eng::Engine engine;
    BuildScene();
    eng::RenderSystem render;
    render.BuildDrawList(); // warm-up: storage reaches its steady size
    render.BuildDrawList();
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        render.BuildDrawList();
        benchmark::DoNotOptimize(render.drawList().commands.data());
    }
    state.counters["commands"] = double(render.drawList().commands.size());
    state.counters["allocs/frame"] = double(bench::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_BuildDrawList);

void BM_Raycast(benchmark::State& state) {
    eng::Engine engine;
    BuildScene();
    eng::EventSystem events;
    float x = 0;
    for (auto _ : state) {
        x = x > 700 ? 0 : x + 13;
        benchmark::DoNotOptimize(events.Raycast({x, 640}));
    }
}
BENCHMARK(BM_Raycast);

} // namespace
