#include "platform/headless/HeadlessBackend.h"

#include "engine/ui/Screen.h"
#include "platform/headless/NullAudio.h"
#include "platform/headless/NullRenderer.h"

namespace eng {

struct HeadlessBackend::Devices {
    NullAudio audio;
    NullRenderer renderer;
};

HeadlessBackend::HeadlessBackend() : m_oDevices(std::make_unique<Devices>()) {}
HeadlessBackend::~HeadlessBackend() {
    // The app makes the devices current; they must not outlive this back end as such.
    if (Renderer::Current() == &m_oDevices->renderer) Renderer::SetCurrent(nullptr);
    if (AudioDevice::Current() == &m_oDevices->audio) AudioDevice::SetCurrent(nullptr);
}

void HeadlessBackend::Run(std::function<bool(float)> a_oFrame, std::function<int()> a_oFinish) {
    while (a_oFrame(kFrameTime)) {
    }
    if (a_oFinish) a_oFinish();
}

void HeadlessBackend::PollEvents(Engine&) {
    // A window request takes effect as it would on a desktop: the screen becomes that size.
    if (auto request = Screen::TakeResolutionRequest()) Screen::SetSize(request->width, request->height);
}

Renderer* HeadlessBackend::renderer() {
    return &m_oDevices->renderer;
}
AudioDevice* HeadlessBackend::audio() {
    return &m_oDevices->audio;
}

} // namespace eng
