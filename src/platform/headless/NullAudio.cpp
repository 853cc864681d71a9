/*
 * Tracks voices in a map and works out from unscaled time, when asked, whether each has run out.
 * No update step is needed. Play and the calls that go through Live erase ended voices they meet,
 * while the const queries just skip them.
 */
#include "platform/headless/NullAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {

bool NullAudio::Ended(const Voice& voice) const {
    return !voice.loop && !voice.paused && Time::unscaledTime() - voice.startTime >= voice.clip->length();
}

void NullAudio::Prune() {
    for (auto it = m_voices.begin(); it != m_voices.end();)
        it = Ended(it->second) ? m_voices.erase(it) : std::next(it);
}

NullAudio::Voice* NullAudio::Live(AudioVoice voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return nullptr;
    if (Ended(it->second)) {
        m_voices.erase(it);
        return nullptr;
    }
    return &it->second;
}

AudioVoice NullAudio::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // A null clip yields 0, which matches no early voice because m_next starts at 1.
    if (!clip) return 0;
    Prune();
    ++m_plays;
    const AudioVoice id = m_next++;
    m_voices.emplace(
        id, Voice{std::move(clip), std::clamp(volume, 0.0f, 1.0f), loop, false, Time::unscaledTime(), 0});
    return id;
}

void NullAudio::Stop(AudioVoice voice) {
    m_voices.erase(voice);
}

void NullAudio::Pause(AudioVoice voice) {
    if (Voice* v = Live(voice); v && !v->paused) {
        v->paused = true;
        v->pausedAt = Time::unscaledTime() - v->startTime;
    }
}

// Shifts the start past the pause: started at 10 and paused at 12, pausedAt is 2; resuming at 20
// sets startTime to 18, so the clip continues from 2.
void NullAudio::Resume(AudioVoice voice) {
    if (Voice* v = Live(voice); v && v->paused) {
        v->paused = false;
        v->startTime = Time::unscaledTime() - v->pausedAt;
    }
}

void NullAudio::SetVolume(AudioVoice voice, float volume) {
    if (Voice* v = Live(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

const NullAudio::Voice* NullAudio::voice(AudioVoice voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() || Ended(it->second) ? nullptr : &it->second;
}

std::size_t NullAudio::liveVoiceCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_voices.begin(), m_voices.end(), [&](auto& e) { return !Ended(e.second); }));
}

} // namespace eng
