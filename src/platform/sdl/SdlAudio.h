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
    // Its voices are numbered from firstVoice (past those of a device it takes over from).
    static std::unique_ptr<SdlAudio> Open(AudioVoice firstVoice = 1);
    ~SdlAudio() override;

    AudioVoice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(AudioVoice voice) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;

    // True while the voice is sounding or paused; false once stopped or run out.
    bool IsLive(AudioVoice voice) const;
    int channelCount() const { return m_channels; }

private:
    SdlAudio() = default;
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(AudioVoice voice) const; // -1 when the voice is gone
    void DropUnusedClips();

    int m_frequency = 0, m_channelsOut = 0;
    Uint16 m_format = 0;
    int m_channels = 0;
    std::vector<AudioVoice> m_channelVoice;      // voice on each mixer channel, 0 for none
    std::vector<const AudioClip*> m_channelClip; // clip each channel was last given
    std::unordered_map<const AudioClip*, Converted> m_clips;
    AudioVoice m_next = 1;
};

} // namespace eng
