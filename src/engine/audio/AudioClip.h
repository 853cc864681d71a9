#pragma once
// A decoded sound: 16-bit PCM samples, interleaved by channel, at a sample rate. Clips are
// immutable once made and shared by every source and voice that plays them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);

    // The clip of a resource path ("Sounds/GameScene/GS_Shoot" reads assets/<path>.wav, or
    // <path>.ogg where there is no WAV, as in the page); none when the file is missing or
    // is not a file this reader understands (logged).
    // Not cached: callers keep the clips they use.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // Decodes the bytes of a RIFF/WAVE file holding uncompressed 8- or 16-bit PCM, or of an
    // Ogg Vorbis file, mono or stereo. Returns none on any malformed or unsupported input
    // and then, when given, sets error to the reason.
    static std::shared_ptr<const AudioClip> Decode(std::string_view bytes, std::string name,
                                                   std::string* error = nullptr);

    const std::string& name() const { return m_name; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    // Sample frames (one sample per channel each).
    std::int64_t samples() const { return static_cast<std::int64_t>(m_data.size()) / m_channels; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(samples()) / m_frequency); }
    const std::vector<std::int16_t>& data() const { return m_data; }

private:
    std::string m_name;
    int m_frequency;
    int m_channels;
    std::vector<std::int16_t> m_data;
};

} // namespace eng
