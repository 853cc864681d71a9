#pragma once
// A sound player: the audio output of its object (the first one among the object and its
// children, found at creation and kept from starting by itself) with a pause flag that
// is set only between a pause and the next play, resume or stop.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/base/CComponent.h"

#include <memory>

class CSnd : public CComponent {
public:
    bool IsPause = false;

    // Plays the clip from its beginning. Every sound of the game plays flat, so
    // a_bIs3DSnd only records the caller's wish.
    void PlaySnd(std::shared_ptr<const eng::AudioClip> a_oAudioClip, bool a_bIsLoop, bool a_bIs3DSnd = false);
    void ResumeSnd();
    void PauseSnd();
    void StopSnd();

    bool IsPlaying() const;
    bool IsMute() const;
    void SetMute(bool a_bIsMute);
    float Volume() const;
    void SetVolume(float a_fVolume);

    eng::AudioSource* AudioSource() const { return m_oAudioSource.Get(); }

    void Awake() override;

private:
    eng::Ref<eng::AudioSource> m_oAudioSource;
};
