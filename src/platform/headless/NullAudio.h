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

    AudioVoice Play(std::shared_ptr<const AudioClip> a_oClip, float a_fVolume, bool a_bLoop) override;
    void Stop(AudioVoice a_nVoice) override;
    void Pause(AudioVoice a_nVoice) override;
    void Resume(AudioVoice a_nVoice) override;
    void SetVolume(AudioVoice a_nVoice, float a_fVolume) override;

    // The voice while it would still be heard (or paused); none once stopped or ended.
    const Voice* voice(AudioVoice a_nVoice) const;
    std::size_t liveVoiceCount() const;
    // Every Play so far.
    int playCount() const { return m_nPlays; }

private:
    bool Ended(const Voice& a_rVoice) const;
    void Prune();
    Voice* Live(AudioVoice a_nVoice);

    std::map<AudioVoice, Voice> m_oVoices;
    AudioVoice m_nNext = 1;
    int m_nPlays = 0;
};

} // namespace eng
