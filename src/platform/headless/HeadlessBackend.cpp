#include "platform/headless/HeadlessBackend.h"

#include "engine/ui/Screen.h"
#include "platform/headless/NullAudio.h"
#include "platform/headless/NullRenderer.h"

namespace eng {

struct HeadlessBackend::Devices {
    NullAudio audio;
    NullRenderer renderer{false}; // nothing reads a headless frame's draw list
};

HeadlessBackend::HeadlessBackend() : m_devices(std::make_unique<Devices>()) {}
HeadlessBackend::~HeadlessBackend() {
    // The app makes the devices current; they must not outlive this back end as such.
    if (Renderer::Current() == &m_devices->renderer) Renderer::SetCurrent(nullptr);
    if (AudioDevice::Current() == &m_devices->audio) AudioDevice::SetCurrent(nullptr);
}

void HeadlessBackend::Run(std::function<bool(float)> frame, std::function<int()> finish) {
    while (frame(kFrameTime)) {
    }
    if (finish) finish();
}

void HeadlessBackend::PollEvents(Engine&) {
    // A window request takes effect as it would on a desktop: the screen becomes that size.
    if (auto request = Screen::TakeResolutionRequest()) Screen::SetSize(request->width, request->height);
}

Renderer* HeadlessBackend::renderer() {
    return &m_devices->renderer;
}
AudioDevice* HeadlessBackend::audio() {
    return &m_devices->audio;
}

} // namespace eng
