#pragma once
// The desktop sound device over SDL2_mixer: one mixer channel per voice (channels are
// added when all are busy), clips converted once to the device's format and kept while
// their clip lives. Open fails quietly when the machine has no sound device; the back
// end then plays through a silent device instead.
#include "engine/audio/AudioDevice.h"

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class SdlAudio : public AudioDevice {
public:
    // Opens the default output; none when there is none (no error: CI machines have none).
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

    AudioVoice Play(std::shared_ptr<const AudioClip> a_oClip, float a_fVolume, bool a_bLoop) override;
    void Stop(AudioVoice a_nVoice) override;
    void Pause(AudioVoice a_nVoice) override;
    void Resume(AudioVoice a_nVoice) override;
    void SetVolume(AudioVoice a_nVoice, float a_fVolume) override;

    // True while the voice is sounding or paused; false once stopped or run out.
    bool IsLive(AudioVoice a_nVoice) const;
    int channelCount() const { return m_nChannels; }

private:
    SdlAudio() = default;
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& a_oClip);
    int ChannelOf(AudioVoice a_nVoice) const; // -1 when the voice is gone
    void DropUnusedClips();

    int m_nFrequency = 0, m_nChannelsOut = 0;
    Uint16 m_nFormat = 0;
    int m_nChannels = 0;
    std::vector<AudioVoice> m_oChannelVoice;      // voice on each mixer channel, 0 for none
    std::vector<const AudioClip*> m_oChannelClip; // clip each channel was last given
    std::unordered_map<const AudioClip*, Converted> m_oClips;
    AudioVoice m_nNext = 1;
};

} // namespace eng
