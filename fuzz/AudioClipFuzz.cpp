// Feeds arbitrary bytes to the sound reader, as a sound file (WAV or Ogg Vorbis) of the
// assets folder would reach it. Nothing may crash, hang or grow without bound: a clip is
// decoded or refused with a reason.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto clip =
        eng::AudioClip::Decode(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz", &error);
    if (!clip && error.empty()) std::abort();
    return 0;
}
