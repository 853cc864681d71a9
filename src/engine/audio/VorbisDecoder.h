#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng::vorbis {

struct Decoded {
    int frequency = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// Decodes an Ogg Vorbis file held in memory, mono or stereo, to 16-bit samples; none (and
// the reason in error) on malformed input or when it would hold more than maxSamples.
std::optional<Decoded> Decode(std::string_view bytes, std::size_t maxSamples, const char** error);

} // namespace eng::vorbis
