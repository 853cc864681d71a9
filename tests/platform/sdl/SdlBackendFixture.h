#pragma once
// A desktop back end's window for tests: 480 x 640, unpaced, without sound, over an engine
// with one object that records the application hooks. Skipped without a display (run
// the tests under xvfb-run).
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

inline std::vector<std::string> g_hooks;

class HookRecorder : public eng::Component {
public:
    void OnApplicationPause(bool pause) override { g_hooks.push_back(pause ? "pause" : "resume"); }
    void OnApplicationQuit() override { g_hooks.push_back("quit"); }
};

// Windows of tests run side by side on one display take the focus from each other: the
// focus events the display sends are dropped, and tests push their own (window id 0).
inline int DropTheDisplaysFocusEvents(void*, SDL_Event* e) {
    const bool focus = e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                                      e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    return !(focus && e->window.windowID != 0);
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
        g_hooks.clear();
        backend = eng::SdlBackend::Create(Options());
        ASSERT_TRUE(backend);
        SDL_SetEventFilter(DropTheDisplaysFocusEvents, nullptr);
        SDL_FilterEvents(DropTheDisplaysFocusEvents, nullptr);
        auto* go = eng::GameObject::Create("Recorder");
        go->AddComponent<HookRecorder>();
        engine.Step(1 / 60.f);
        backend->PollEvents(engine); // the window's own start-up events
    }
    // A 480 x 640 window, unpaced, without sound.
    static eng::SdlOptions Options() {
        eng::SdlOptions o;
        o.windowWidth = 480;
        o.windowHeight = 640;
        o.pace = false;
        o.audio = false;
        o.assetDir = KESTROVA_SOURCE_DIR "/assets";
        return o;
    }
    static void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    eng::Engine engine;
    std::unique_ptr<eng::SdlBackend> backend;
};
