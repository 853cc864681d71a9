#pragma once
// A hidden, silent desktop back end on the game's assets, for tests that measure texts
// with the desktop's text layout (through its renderer).
#include "platform/sdl/SdlBackend.h"

#include <memory>
#include <string>

namespace sdltest {

inline std::unique_ptr<eng::SdlBackend> MakeMeasuringBackend() {
    eng::SdlOptions options;
    options.windowWidth = 360;
    options.windowHeight = 640;
    options.audio = false;
    options.hidden = true;
    options.assetDir = KESTROVA_SOURCE_DIR "/assets/";
    return eng::SdlBackend::Create(options);
}

} // namespace sdltest
