#pragma once
// The sound output of a back end. It only mixes: what plays, for how long and whether it
// is paused is decided by the audio sources, which keep their own clocks, so a run plays
// the same with any device or with none.
//
// Voices are handles the device hands out, unique for the run (never reused), so that a
// call on a voice that has already ended is harmless: the device ignores unknown or
// finished voices. A voice ends by itself at the end of its clip unless it loops.
#include <memory>

namespace eng {

class AudioClip;

using AudioVoice = int; // 0 is no voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip from its beginning at the volume (0..1). 0 when it cannot play
    // (no free channel, device closed); the caller then simply stays silent.
    virtual AudioVoice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void Pause(AudioVoice voice) = 0;
    virtual void Resume(AudioVoice voice) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;

    // The device sources play through; none plays silently. Set by the app at start-up
    // and cleared before the device goes away.
    static AudioDevice* Current() { return s_current; }
    static void SetCurrent(AudioDevice* device) { s_current = device; }

private:
    static inline AudioDevice* s_current = nullptr;
};

} // namespace eng
