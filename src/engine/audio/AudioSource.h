#pragma once
// A sound player on an object. It plays one clip at a time, in real time: the time scale
// does not slow it, and a paused source keeps its place. The source keeps its own clock
// on the engine's unscaled time, so isPlaying turns false once the clip's length has
// passed (unless it loops) with any audio device or with none.
//
// A source that is disabled, deactivated or destroyed stops. With playOnAwake it starts
// its clip each time it becomes enabled.
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace eng {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    // Takes effect at the next Play; a clip that is playing goes on.
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }

    float volume() const { return m_volume; }
    void SetVolume(float volume); // clamped to 0..1; applies at once
    bool mute() const { return m_mute; }
    void SetMute(bool mute); // applies at once; a muted source still runs its clock
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; } // takes effect at the next Play
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    // Plays the clip from its beginning (a playing or paused clip restarts). Without a
    // clip, or while the source is not active and enabled, the source just stops.
    void Play();
    void Stop();
    // Pause holds a playing clip at its place; UnPause goes on from there. Each does
    // nothing in any other state.
    void Pause();
    void UnPause();
    // Plays the clip once on the side at volume × volumeScale, outside this source's
    // state (isPlaying, Stop and Pause do not see it). Nothing while muted.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // True from Play until the clip's length has passed (always, for a loop), except
    // while paused or stopped.
    bool isPlaying() const;
    bool isPaused() const { return m_state == State::Paused; }
    // Seconds into the clip: the place reached while playing or paused, 0 when stopped
    // or ended.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    // "clip" (resource path), "volume", "mute", "loop", "playOnAwake".
    void Load(const nlohmann::json& data) override;

private:
    enum class State { Stopped, Playing, Paused };
    double Elapsed() const;
    bool Ended() const;
    void Settle(); // a clip that has run out becomes stopped
    float OutputVolume() const { return m_mute ? 0.0f : m_volume; }

    std::shared_ptr<const AudioClip> m_clip;
    std::shared_ptr<const AudioClip> m_playing; // the clip of the current play
    float m_volume = 1;
    bool m_mute = false;
    bool m_loop = false;
    bool m_playingLoop = false;
    bool m_playOnAwake = true;
    State m_state = State::Stopped;
    double m_startTime = 0; // unscaled time at which the current play was at 0
    float m_pausedAt = 0;
    int m_voice = 0;
};

} // namespace eng
