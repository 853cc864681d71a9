#include "platform/sdl/SdlAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {
// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. The clamp also matters below zero, where
// Mix_Volume would only query the volume.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(AudioVoice firstVoice) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(fmt::format("No sound: {}", SDL_GetError()));
        return nullptr;
    }
    // Without a chosen driver, a machine that lists no output device has none: do not
    // let the driver search (and complain) for one.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if ((!driver || !*driver) && SDL_GetNumAudioDevices(0) == 0) {
        Log::Info("No sound device; playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(fmt::format("Cannot open the sound device ({}); playing silently", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer marks a pause with the tick count, which reads 0 in SDL's first
    // millisecond: a pause then would not hold.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    audio->m_next = std::max<AudioVoice>(firstVoice, 1);
    Mix_QuerySpec(&audio->m_frequency, &audio->m_format, &audio->m_channelsOut);
    audio->m_channels = Mix_AllocateChannels(16);
    audio->m_channelVoice.assign(audio->m_channels, 0);
    audio->m_channelClip.assign(audio->m_channels, nullptr);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Halting comes first because the channels read from the chunks and byte buffers freed next.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : m_clips)
        Mix_FreeChunk(c.chunk);
    m_clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    auto it = m_clips.find(clip.get());
    if (it != m_clips.end() && !it->second.clip.expired()) return it->second.chunk;
    // Play has just run DropUnusedClips, so a dead entry found here was still sounding. Its
    // channels must stop before its bytes go.
    if (it != m_clips.end()) { // a dead clip's address reused by a new one
        for (int ch = 0; ch < m_channels; ++ch)
            if (m_channelClip[ch] == clip.get()) {
                Mix_HaltChannel(ch);
                m_channelClip[ch] = nullptr;
                m_channelVoice[ch] = 0;
            }
        Mix_FreeChunk(it->second.chunk);
        m_clips.erase(it);
    }
    if (clip->data().empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                          m_format, static_cast<Uint8>(m_channelsOut), m_frequency) < 0) {
        Log::Warning(fmt::format("Cannot convert the sound {}: {}", clip->name(), SDL_GetError()));
        return nullptr;
    }
    Converted c;
    c.clip = clip;
    const int bytes = static_cast<int>(clip->data().size() * sizeof(std::int16_t));
    // SDL converts in place, and the intermediate steps may need len_mult times the source size.
    c.bytes.resize(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult));
    std::memcpy(c.bytes.data(), clip->data().data(), bytes);
    cvt.buf = c.bytes.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    // Cuts the buffer to the real result: 200,000 bytes of 16-bit mono become 400,000 for a 16-bit
    // stereo device at the same rate.
    c.bytes.resize(cvt.needed ? cvt.len_cvt : bytes);
    // The chunk points into c.bytes without copying, so the vector must not be resized after this.
    // Moving it into the map keeps the same heap buffer.
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    m_clips.emplace(clip.get(), std::move(c));
    return chunk;
}

void SdlAudio::DropUnusedClips() {
    for (auto it = m_clips.begin(); it != m_clips.end();) {
        const AudioClip* key = it->first;
        bool sounding = false;
        for (int ch = 0; ch < m_channels && !sounding; ++ch)
            sounding = m_channelClip[ch] == key && Mix_Playing(ch);
        // A dead clip's chunk stays while a channel plays it or is paused on it. Once it goes, the
        // channels forget the address, so a new clip there is not taken for the old one.
        if (it->second.clip.expired() && !sounding) {
            for (int ch = 0; ch < m_channels; ++ch)
                if (m_channelClip[ch] == key) m_channelClip[ch] = nullptr;
            Mix_FreeChunk(it->second.chunk);
            it = m_clips.erase(it);
        } else {
            ++it;
        }
    }
}

AudioVoice SdlAudio::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return 0;
    DropUnusedClips();
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) {
        // Every channel is busy: add as many again.
        m_channels = Mix_AllocateChannels(m_channels * 2);
        // Both vectors must keep the length of m_channels, since the loops index them by channel;
        // 16 channels become 32, the new ones without a voice.
        m_channelVoice.resize(m_channels, 0);
        m_channelClip.resize(m_channels, nullptr);
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) return 0;
    }
    // A channel keeps its last volume, so each new voice sets its own.
    Mix_Volume(ch, MixVolume(volume));
    // Numbers count up from 1, so an old voice does not match a later one on the same channel.
    const AudioVoice voice = m_next++;
    m_channelVoice[ch] = voice;
    m_channelClip[ch] = clip.get();
    return voice;
}

int SdlAudio::ChannelOf(AudioVoice voice) const {
    // 0 marks a channel without a voice; without this check, voice 0 would match such a channel.
    if (voice <= 0) return -1;
    for (int ch = 0; ch < m_channels; ++ch)
        if (m_channelVoice[ch] == voice) return Mix_Playing(ch) ? ch : -1; // paused counts as playing
    return -1;
}

bool SdlAudio::IsLive(AudioVoice voice) const {
    return ChannelOf(voice) >= 0;
}

void SdlAudio::Stop(AudioVoice voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        m_channelVoice[ch] = 0;
    }
}

void SdlAudio::Pause(AudioVoice voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudio::Resume(AudioVoice voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudio::SetVolume(AudioVoice voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

} // namespace eng
