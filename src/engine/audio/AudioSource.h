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

    const std::shared_ptr<const AudioClip>& clip() const { return m_oClip; }
    // Takes effect at the next Play; a clip that is playing goes on.
    void SetClip(std::shared_ptr<const AudioClip> a_oClip) { m_oClip = std::move(a_oClip); }

    float volume() const { return m_fVolume; }
    void SetVolume(float a_fVolume); // clamped to 0..1; applies at once
    bool mute() const { return m_bMute; }
    void SetMute(bool a_bMute); // applies at once; a muted source still runs its clock
    bool loop() const { return m_bLoop; }
    void SetLoop(bool a_bLoop) { m_bLoop = a_bLoop; } // takes effect at the next Play
    bool playOnAwake() const { return m_bPlayOnAwake; }
    void SetPlayOnAwake(bool a_bPlay) { m_bPlayOnAwake = a_bPlay; }

    // Plays the clip from its beginning (a playing or paused clip restarts). Without a
    // clip, or while the source is not active and enabled, the source just stops.
    void Play();
    void Stop();
    // Pause holds a playing clip at its place; UnPause goes on from there. Each does
    // nothing in any other state.
    void Pause();
    void UnPause();
    // Plays the clip once on the side at volume × a_fVolumeScale, outside this source's
    // state (isPlaying, Stop and Pause do not see it). Nothing while muted.
    void PlayOneShot(std::shared_ptr<const AudioClip> a_oClip, float a_fVolumeScale = 1);

    // True from Play until the clip's length has passed (always, for a loop), except
    // while paused or stopped.
    bool isPlaying() const;
    bool isPaused() const { return m_eState == State::Paused; }
    // Seconds into the clip: the place reached while playing or paused, 0 when stopped
    // or ended.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    // "clip" (resource path), "volume", "mute", "loop", "playOnAwake".
    void Load(const nlohmann::json& a_oData) override;

private:
    enum class State { Stopped, Playing, Paused };
    double Elapsed() const;
    bool Ended() const;
    void Settle(); // a clip that has run out becomes stopped
    float OutputVolume() const { return m_bMute ? 0.0f : m_fVolume; }

    std::shared_ptr<const AudioClip> m_oClip;
    std::shared_ptr<const AudioClip> m_oPlaying; // the clip of the current play
    float m_fVolume = 1;
    bool m_bMute = false;
    bool m_bLoop = false;
    bool m_bPlayingLoop = false;
    bool m_bPlayOnAwake = true;
    State m_eState = State::Stopped;
    double m_dStartTime = 0; // unscaled time at which the current play was at 0
    float m_fPausedAt = 0;
    int m_nVoice = 0;
};

} // namespace eng
