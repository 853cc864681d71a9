#pragma once
// The audio device of the headless back end: it mixes nothing, but keeps each voice's
// state as a real device would (a voice ends when its clip has run out on unscaled time,
// unless it loops or is paused), so that tests can see what would be heard.
#include "engine/audio/AudioDevice.h"

#include <cstddef>
#include <map>
#include <memory>

namespace eng {

class NullAudio : public AudioDevice {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        double startTime = 0; // unscaled time at which the voice was at 0
        double pausedAt = 0;
    };

    AudioVoice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(AudioVoice voice) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    void SetVolume(AudioVoice voice, float volume) override;

    // The voice while it would still be heard (or paused); none once stopped or ended.
    const Voice* voice(AudioVoice voice) const;
    // The id the next Play will return.
    AudioVoice nextVoice() const { return m_next; }
    std::size_t liveVoiceCount() const;
    // Every Play so far.
    int playCount() const { return m_plays; }

private:
    bool Ended(const Voice& voice) const;
    void Prune();
    Voice* Live(AudioVoice voice);

    std::map<AudioVoice, Voice> m_voices;
    AudioVoice m_next = 1;
    int m_plays = 0;
};

} // namespace eng
