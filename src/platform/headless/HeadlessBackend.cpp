#include "platform/headless/HeadlessBackend.h"

#include "platform/headless/NullAudio.h"

namespace eng {

struct HeadlessBackend::Devices {
    NullAudio audio;
};

HeadlessBackend::HeadlessBackend() : m_oDevices(std::make_unique<Devices>()) {}
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::Run(const std::function<bool(float)>& a_oFrame) {
    while (a_oFrame(kFrameTime)) {
    }
}

Renderer* HeadlessBackend::renderer() {
    return nullptr;
}
AudioDevice* HeadlessBackend::audio() {
    return nullptr;
}

} // namespace eng
