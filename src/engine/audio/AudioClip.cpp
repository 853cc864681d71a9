#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisDecoder.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <cassert>
#include <cstring>
#include <optional>

namespace eng {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
// A sanity bound on the data a clip may hold (about six minutes of stereo 44.1 kHz).
constexpr std::size_t kMaxDataBytes = std::size_t(64) << 20;

// WAV numbers are little-endian: the hex bytes 44 AC 00 00 read as 44100. Going through unsigned
// char keeps bytes above 127 from being sign-extended, and reading bytewise works at any
// alignment.
std::uint32_t ReadU32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}
std::uint16_t ReadU16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

struct Format {
    std::uint16_t tag = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
};

} // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples)
    : m_name(std::move(name)), m_frequency(frequency), m_channels(channels), m_data(std::move(samples)) {
    // samples() and length() divide by these two.
    assert(frequency > 0 && channels > 0);
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view bytes, std::string name,
                                                   std::string* error) {
    auto fail = [&](const char* reason) -> std::shared_ptr<const AudioClip> {
        if (error) *error = reason;
        return nullptr;
    };
    if (bytes.substr(0, 4) == "OggS") {
        const char* reason = nullptr;
        auto decoded = vorbis::Decode(bytes, kMaxDataBytes / sizeof(std::int16_t), &reason);
        if (!decoded) return fail(reason);
        if (decoded->frequency < 1000 || decoded->frequency > 192000) return fail("unsupported sample rate");
        return std::make_shared<const AudioClip>(std::move(name), decoded->frequency, decoded->channels,
                                                 std::move(decoded->samples));
    }
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return fail("not a RIFF/WAVE file");

    std::optional<Format> format;
    std::string_view data;
    bool haveData = false;
    // Chunks follow the 12-byte header; each is padded to an even size. The RIFF size
    // field is not trusted: the walk is bounded by the bytes actually present.
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(pos, 4);
        const std::uint32_t size = ReadU32(bytes.data() + pos + 4);
        const std::size_t body = pos + 8;
        if (size > bytes.size() - body) return fail("chunk runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) return fail("format chunk too short");
            const char* p = bytes.data() + body;
            format = Format{ReadU16(p), ReadU16(p + 2), ReadU16(p + 14), ReadU32(p + 4)};
        } else if (id == "data") {
            data = bytes.substr(body, size);
            haveData = true;
        }
        pos = body + size + (size & 1);
    }
    if (!format) return fail("no format chunk");
    if (!haveData) return fail("no data chunk");
    if (format->tag != kFormatPcm) return fail("not uncompressed PCM");
    if (format->channels < 1 || format->channels > 2) return fail("unsupported channel count");
    if (format->bits != 8 && format->bits != 16) return fail("unsupported sample size");
    if (format->rate < 1000 || format->rate > 192000) return fail("unsupported sample rate");
    if (data.size() > kMaxDataBytes) return fail("clip too large");

    const std::size_t bytesPerFrame = std::size_t(format->channels) * (format->bits / 8);
    const std::size_t frames = data.size() / bytesPerFrame; // a trailing partial frame is dropped
    std::vector<std::int16_t> samples(frames * format->channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (format->bits == 16) {
            samples[i] = static_cast<std::int16_t>(ReadU16(data.data() + 2 * i));
        } else {
            // 8-bit WAV samples are unsigned, centred on 128.
            samples[i] = static_cast<std::int16_t>((static_cast<unsigned char>(data[i]) - 128) * 256);
        }
    }
    return std::make_shared<const AudioClip>(std::move(name), static_cast<int>(format->rate),
                                             static_cast<int>(format->channels), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto file = Resources::Resolve(path, {".wav", ".ogg"});
    if (!file) return nullptr;
    auto bytes = ReadFile(*file);
    if (!bytes) {
        Log::Warning(fmt::format("cannot read sound {}", path));
        return nullptr;
    }
    std::string error;
    auto clip = Decode(*bytes, std::string(path), &error);
    if (!clip) Log::Warning(fmt::format("cannot decode sound {}: {}", path, error));
    return clip;
}

} // namespace eng
