#pragma once
// The back end without a window: frames of exactly 1/60 s, stepped as fast as the CPU
// allows; input comes from scripts through the engine's input API; drawing and sound go
// to null devices (no draw list is built: nothing would read it).
#include "engine/core/Backend.h"

#include <memory>

namespace eng {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;
    void Run(std::function<bool(float)> frame, std::function<int()> finish) override;
    void PollEvents(Engine& engine) override;
    Renderer* renderer() override;
    AudioDevice* audio() override;
    bool SaveScreenshot(const std::string&) override { return false; }

    static constexpr float kFrameTime = 1.0f / 60.0f;

private:
    struct Devices;
    std::unique_ptr<Devices> m_devices;
};

} // namespace eng
