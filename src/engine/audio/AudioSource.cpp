/*
 * Plays one clip at a time by keeping its own clock and telling the audio device to follow. The
 * position is the unscaled time minus m_startTime, so Pause stores the place reached and UnPause
 * moves the start. Nothing fires when a clip runs out: Ended works it out on demand, and Settle
 * turns it into the stopped state before Pause acts.
 */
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
    if (m_voice && AudioDevice::Current()) AudioDevice::Current()->Stop(m_voice);
}

double AudioSource::Elapsed() const {
    return Time::unscaledTime() - m_startTime;
}

// m_playing is sure to be set only while the state is not Stopped, so the state test must come
// first.
bool AudioSource::Ended() const {
    return m_state == State::Playing && !m_playingLoop && Elapsed() >= m_playing->length();
}

void AudioSource::Settle() {
    if (!Ended()) return;
    m_state = State::Stopped;
    m_voice = 0; // the device ended the voice by itself
    m_playing.reset();
}

bool AudioSource::isPlaying() const {
    return m_state == State::Playing && !Ended();
}

float AudioSource::time() const {
    switch (m_state) {
    case State::Paused:
        return m_pausedAt;
    case State::Playing: {
        if (Ended()) return 0;
        const double length = m_playing->length();
        const double t = Elapsed();
        // A 2-second loop is at 1 after 5 seconds. The length test avoids fmod by zero, which
        // yields NaN.
        return static_cast<float>(m_playingLoop && length > 0 ? std::fmod(t, length) : t);
    }
    case State::Stopped:
        break;
    }
    return 0;
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice && AudioDevice::Current()) AudioDevice::Current()->SetVolume(m_voice, OutputVolume());
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    if (m_voice && AudioDevice::Current()) AudioDevice::Current()->SetVolume(m_voice, OutputVolume());
}

void AudioSource::Play() {
    Stop();
    if (!m_clip || !isActiveAndEnabled()) return;
    m_playing = m_clip;
    m_playingLoop = m_loop;
    m_state = State::Playing;
    m_startTime = Time::unscaledTime();
    if (AudioDevice* device = AudioDevice::Current())
        m_voice = device->Play(m_playing, OutputVolume(), m_playingLoop);
}

void AudioSource::Stop() {
    if (m_voice && AudioDevice::Current()) AudioDevice::Current()->Stop(m_voice);
    m_voice = 0;
    m_state = State::Stopped;
    m_playing.reset();
}

void AudioSource::Pause() {
    Settle();
    if (m_state != State::Playing) return;
    // Read before the state changes, because time() returns the old m_pausedAt once paused.
    m_pausedAt = time();
    m_state = State::Paused;
    if (m_voice && AudioDevice::Current()) AudioDevice::Current()->Pause(m_voice);
}

void AudioSource::UnPause() {
    if (m_state != State::Paused) return;
    m_state = State::Playing;
    // Moves the start so that the pause does not count: paused at place 3 and resumed at time 20,
    // the start becomes 17.
    m_startTime = Time::unscaledTime() - m_pausedAt;
    if (m_voice && AudioDevice::Current()) AudioDevice::Current()->Resume(m_voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || m_mute || !isActiveAndEnabled()) return;
    // The voice is not kept, so a later SetVolume, SetMute or Stop cannot reach it.
    if (AudioDevice* device = AudioDevice::Current())
        device->Play(std::move(clip), std::clamp(m_volume * volumeScale, 0.0f, 1.0f), false);
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Load(const nlohmann::json& data) {
    // Without a clip path the current clip stays; a path that fails to load leaves the source with
    // none.
    if (std::string path = json::Get<std::string>(data, "clip", ""); !path.empty())
        m_clip = AudioClip::Load(path);
    m_volume = std::clamp(json::Get(data, "volume", m_volume), 0.0f, 1.0f);
    m_mute = json::Get(data, "mute", m_mute);
    m_loop = json::Get(data, "loop", m_loop);
    m_playOnAwake = json::Get(data, "playOnAwake", m_playOnAwake);
}

} // namespace eng
