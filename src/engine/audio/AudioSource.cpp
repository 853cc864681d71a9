#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/JsonRead.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioSource::~AudioSource() {
    // The engine may free objects without their hooks (at shutdown): silence the voice.
    if (m_nVoice && AudioDevice::Current()) AudioDevice::Current()->Stop(m_nVoice);
}

double AudioSource::Elapsed() const {
    return Time::unscaledTime() - m_dStartTime;
}

bool AudioSource::Ended() const {
    return m_eState == State::Playing && !m_bPlayingLoop && Elapsed() >= m_oPlaying->length();
}

void AudioSource::Settle() {
    if (!Ended()) return;
    m_eState = State::Stopped;
    m_nVoice = 0; // the device ended the voice by itself
    m_oPlaying.reset();
}

bool AudioSource::isPlaying() const {
    return m_eState == State::Playing && !Ended();
}

float AudioSource::time() const {
    switch (m_eState) {
    case State::Paused:
        return m_fPausedAt;
    case State::Playing: {
        if (Ended()) return 0;
        const double length = m_oPlaying->length();
        const double t = Elapsed();
        return static_cast<float>(m_bPlayingLoop && length > 0 ? std::fmod(t, length) : t);
    }
    case State::Stopped:
        break;
    }
    return 0;
}

void AudioSource::SetVolume(float a_fVolume) {
    m_fVolume = std::clamp(a_fVolume, 0.0f, 1.0f);
    if (m_nVoice && AudioDevice::Current()) AudioDevice::Current()->SetVolume(m_nVoice, OutputVolume());
}

void AudioSource::SetMute(bool a_bMute) {
    m_bMute = a_bMute;
    if (m_nVoice && AudioDevice::Current()) AudioDevice::Current()->SetVolume(m_nVoice, OutputVolume());
}

void AudioSource::Play() {
    Stop();
    if (!m_oClip || !isActiveAndEnabled()) return;
    m_oPlaying = m_oClip;
    m_bPlayingLoop = m_bLoop;
    m_eState = State::Playing;
    m_dStartTime = Time::unscaledTime();
    if (AudioDevice* device = AudioDevice::Current())
        m_nVoice = device->Play(m_oPlaying, OutputVolume(), m_bPlayingLoop);
}

void AudioSource::Stop() {
    if (m_nVoice && AudioDevice::Current()) AudioDevice::Current()->Stop(m_nVoice);
    m_nVoice = 0;
    m_eState = State::Stopped;
    m_oPlaying.reset();
}

void AudioSource::Pause() {
    Settle();
    if (m_eState != State::Playing) return;
    m_fPausedAt = time();
    m_eState = State::Paused;
    if (m_nVoice && AudioDevice::Current()) AudioDevice::Current()->Pause(m_nVoice);
}

void AudioSource::UnPause() {
    if (m_eState != State::Paused) return;
    m_eState = State::Playing;
    m_dStartTime = Time::unscaledTime() - m_fPausedAt;
    if (m_nVoice && AudioDevice::Current()) AudioDevice::Current()->Resume(m_nVoice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> a_oClip, float a_fVolumeScale) {
    if (!a_oClip || m_bMute || !isActiveAndEnabled()) return;
    if (AudioDevice* device = AudioDevice::Current())
        device->Play(std::move(a_oClip), std::clamp(m_fVolume * a_fVolumeScale, 0.0f, 1.0f), false);
}

void AudioSource::OnEnable() {
    if (m_bPlayOnAwake && m_oClip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Load(const nlohmann::json& a_oData) {
    if (std::string path = json::Get<std::string>(a_oData, "clip", ""); !path.empty())
        m_oClip = AudioClip::Load(path);
    m_fVolume = std::clamp(json::Get(a_oData, "volume", m_fVolume), 0.0f, 1.0f);
    m_bMute = json::Get(a_oData, "mute", m_bMute);
    m_bLoop = json::Get(a_oData, "loop", m_bLoop);
    m_bPlayOnAwake = json::Get(a_oData, "playOnAwake", m_bPlayOnAwake);
}

} // namespace eng
