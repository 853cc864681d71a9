#include "platform/headless/NullAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {

bool NullAudio::Ended(const Voice& a_rVoice) const {
    return !a_rVoice.loop && !a_rVoice.paused &&
           Time::unscaledTime() - a_rVoice.startTime >= a_rVoice.clip->length();
}

void NullAudio::Prune() {
    for (auto it = m_oVoices.begin(); it != m_oVoices.end();)
        it = Ended(it->second) ? m_oVoices.erase(it) : std::next(it);
}

NullAudio::Voice* NullAudio::Live(AudioVoice a_nVoice) {
    auto it = m_oVoices.find(a_nVoice);
    if (it == m_oVoices.end()) return nullptr;
    if (Ended(it->second)) {
        m_oVoices.erase(it);
        return nullptr;
    }
    return &it->second;
}

AudioVoice NullAudio::Play(std::shared_ptr<const AudioClip> a_oClip, float a_fVolume, bool a_bLoop) {
    if (!a_oClip) return 0;
    Prune();
    ++m_nPlays;
    const AudioVoice id = m_nNext++;
    m_oVoices.emplace(id, Voice{std::move(a_oClip), std::clamp(a_fVolume, 0.0f, 1.0f), a_bLoop, false,
                                Time::unscaledTime(), 0});
    return id;
}

void NullAudio::Stop(AudioVoice a_nVoice) {
    m_oVoices.erase(a_nVoice);
}

void NullAudio::Pause(AudioVoice a_nVoice) {
    if (Voice* v = Live(a_nVoice); v && !v->paused) {
        v->paused = true;
        v->pausedAt = Time::unscaledTime() - v->startTime;
    }
}

void NullAudio::Resume(AudioVoice a_nVoice) {
    if (Voice* v = Live(a_nVoice); v && v->paused) {
        v->paused = false;
        v->startTime = Time::unscaledTime() - v->pausedAt;
    }
}

void NullAudio::SetVolume(AudioVoice a_nVoice, float a_fVolume) {
    if (Voice* v = Live(a_nVoice)) v->volume = std::clamp(a_fVolume, 0.0f, 1.0f);
}

const NullAudio::Voice* NullAudio::voice(AudioVoice a_nVoice) const {
    auto it = m_oVoices.find(a_nVoice);
    return it == m_oVoices.end() || Ended(it->second) ? nullptr : &it->second;
}

std::size_t NullAudio::liveVoiceCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_oVoices.begin(), m_oVoices.end(), [&](auto& e) { return !Ended(e.second); }));
}

} // namespace eng
