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
    AudioClip(std::string a_oName, int a_nFrequency, int a_nChannels, std::vector<std::int16_t> a_oSamples);

    // The clip of a resource path ("Sounds/GameScene/GS_Shoot" reads assets/<path>.wav);
    // none when the file is missing or is not a WAV file this reader understands (logged).
    // Not cached: callers keep the clips they use.
    static std::shared_ptr<const AudioClip> Load(std::string_view a_oPath);
    // Decodes the bytes of a RIFF/WAVE file holding uncompressed 8- or 16-bit PCM, mono or
    // stereo. Returns none on any malformed or unsupported input and then, when given,
    // sets a_pError to the reason.
    static std::shared_ptr<const AudioClip> Decode(std::string_view a_oBytes, std::string a_oName,
                                                   std::string* a_pError = nullptr);

    const std::string& name() const { return m_oName; }
    int frequency() const { return m_nFrequency; }
    int channels() const { return m_nChannels; }
    // Sample frames (one sample per channel each).
    std::int64_t samples() const { return static_cast<std::int64_t>(m_oData.size()) / m_nChannels; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(samples()) / m_nFrequency); }
    const std::vector<std::int16_t>& data() const { return m_oData; }

private:
    std::string m_oName;
    int m_nFrequency;
    int m_nChannels;
    std::vector<std::int16_t> m_oData;
};

} // namespace eng
