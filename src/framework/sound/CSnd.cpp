/*
 * Wraps one audio source and keeps a pause flag beside it. Awake must have found the source before
 * sounds can play; without one, the actions change only the flag and the queries answer false or
 * 0.
 */
#include "framework/sound/CSnd.h"

#include "engine/core/GameObject.h"

void CSnd::Awake() {
    CComponent::Awake();
    m_oAudioSource = gameObject()->GetComponentInChildren<eng::AudioSource>(true);
    if (eng::AudioSource* source = m_oAudioSource.Get()) source->SetPlayOnAwake(false);
}

void CSnd::PlaySnd(std::shared_ptr<const eng::AudioClip> a_oAudioClip, bool a_bIsLoop, bool /*a_bIs3DSnd*/) {
    IsPause = false;
    eng::AudioSource* source = m_oAudioSource.Get();
    if (!source) return;
    source->SetClip(std::move(a_oAudioClip));
    source->SetLoop(a_bIsLoop);
    source->Play();
}

void CSnd::ResumeSnd() {
    IsPause = false;
    if (eng::AudioSource* source = m_oAudioSource.Get()) source->UnPause();
}

void CSnd::PauseSnd() {
    // The source's playing state alone does not tell a paused sound from a finished one. The sound
    // manager reads this flag so that it does not give a paused player to another effect.
    IsPause = true;
    if (eng::AudioSource* source = m_oAudioSource.Get()) source->Pause();
}

void CSnd::StopSnd() {
    IsPause = false;
    if (eng::AudioSource* source = m_oAudioSource.Get()) source->Stop();
}

bool CSnd::IsPlaying() const {
    eng::AudioSource* source = m_oAudioSource.Get();
    return source && source->isPlaying();
}

bool CSnd::IsMute() const {
    eng::AudioSource* source = m_oAudioSource.Get();
    return source && source->mute();
}

void CSnd::SetMute(bool a_bIsMute) {
    if (eng::AudioSource* source = m_oAudioSource.Get()) source->SetMute(a_bIsMute);
}

float CSnd::Volume() const {
    eng::AudioSource* source = m_oAudioSource.Get();
    return source ? source->volume() : 0.0f;
}

void CSnd::SetVolume(float a_fVolume) {
    if (eng::AudioSource* source = m_oAudioSource.Get()) source->SetVolume(a_fVolume);
}
