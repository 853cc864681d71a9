#include "platform/headless/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Screen.h"
#include "platform/headless/NullAudio.h"
#include "platform/headless/NullRenderer.h"

#include <gtest/gtest.h>

namespace {

// Nothing reads a headless frame's draw list: its renderer takes none, so none is built.
TEST(HeadlessBackendTest, FramesBuildNoDrawListForItsNullRenderer) {
    eng::Screen::Reset();
    eng::Engine engine;
    eng::RenderSystem render;
    engine.AddSystem(&render);
    {
        eng::HeadlessBackend backend;
        auto* renderer = dynamic_cast<eng::NullRenderer*>(backend.renderer());
        ASSERT_TRUE(renderer);
        eng::Renderer::SetCurrent(renderer);
        eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
        int frames = 0, finished = 0;
        backend.Run(
            [&](float delta) {
                EXPECT_FLOAT_EQ(delta, 1 / 60.f);
                backend.PollEvents(engine);
                engine.Step(delta);
                return ++frames < 3;
            },
            [&] {
                EXPECT_EQ(frames, 3); // after the last frame
                return ++finished;
            });
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(renderer->framesSubmitted(), 0);
        EXPECT_TRUE(render.drawList().commands.empty()); // not even the camera's clear
    }
    EXPECT_EQ(eng::Renderer::Current(), nullptr);
}

TEST(HeadlessBackendTest, SoundGoesToItsNullDevice) {
    {
        eng::HeadlessBackend backend;
        ASSERT_TRUE(dynamic_cast<eng::NullAudio*>(backend.audio()));
        eng::AudioDevice::SetCurrent(backend.audio());
    }
    EXPECT_EQ(eng::AudioDevice::Current(), nullptr); // not left pointing at a device that is gone
}

TEST(HeadlessBackendTest, WindowRequestResizesTheScreen) {
    eng::Screen::Reset();
    eng::Engine engine;
    eng::HeadlessBackend backend;
    // The request only waits here; PollEvents applies it, so the width stays at the 720 set by
    // Reset until then.
    eng::Screen::SetResolution(648, 1152, false);
    EXPECT_EQ(eng::Screen::width(), 720); // not before the back end takes it
    backend.PollEvents(engine);
    EXPECT_EQ(eng::Screen::width(), 648);
    EXPECT_EQ(eng::Screen::height(), 1152);
    eng::Screen::Reset();
}

} // namespace
