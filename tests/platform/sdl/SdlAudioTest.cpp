#include "platform/sdl/SdlAudio.h"
#include "engine/audio/AudioClip.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
using eng::AudioClip;
using eng::SdlAudio;

std::shared_ptr<const AudioClip> Tone(float seconds, int rate, int channels) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * rate) * channels);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    return std::make_shared<AudioClip>("tone", rate, channels, std::move(s));
}

// Waits on the real clock (the mixer plays in real time) until the voice ends or a
// second has passed.
bool EndsWithinASecond(SdlAudio& audio, eng::AudioVoice v) {
    for (int i = 0; i < 100 && audio.IsLive(v); ++i)
        SDL_Delay(10);
    return !audio.IsLive(v);
}

// Runs on SDL's silent "dummy" output, which plays in real time like a sound card.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        saved = old ? old : "";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = SdlAudio::Open();
        ASSERT_TRUE(audio);
    }
    void TearDown() override {
        audio.reset();
        if (saved.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    }
    std::string saved;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, VoiceEndsWithItsClipUnlessLooping) {
    const auto clip = Tone(0.05f, 22050, 1); // converted to the device's rate and channels
    const eng::AudioVoice once = audio->Play(clip, 1, false);
    const eng::AudioVoice loop = audio->Play(clip, 0.5f, true);
    ASSERT_GT(once, 0);
    ASSERT_GT(loop, once);
    EXPECT_TRUE(EndsWithinASecond(*audio, once));
    EXPECT_TRUE(audio->IsLive(loop));
    audio->Stop(loop);
    EXPECT_FALSE(audio->IsLive(loop));
    // Calls on ended voices, and on voices never handed out, are harmless.
    audio->Stop(once);
    audio->Pause(loop);
    audio->SetVolume(12345, 1);
    audio->Resume(0);
}

TEST_F(SdlAudioTest, PausedVoiceHoldsItsPlace) {
    // Held for longer than the clip lasts, it is still there to resume.
    const auto clip = Tone(0.3f, 48000, 2);
    const eng::AudioVoice v = audio->Play(clip, 1, false);
    audio->Pause(v);
    SDL_Delay(500);
    EXPECT_TRUE(audio->IsLive(v));
    audio->Resume(v);
    EXPECT_TRUE(EndsWithinASecond(*audio, v));
}

TEST_F(SdlAudioTest, EveryPlayerGetsItsOwnChannel) {
    const auto clip = Tone(0.5f, 48000, 1);
    std::vector<eng::AudioVoice> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(audio->Play(clip, 1, true));
    EXPECT_GE(audio->channelCount(), 40);
    for (auto v : voices)
        EXPECT_TRUE(audio->IsLive(v));
    // Stopping one leaves the others; a new voice reuses the free channel under a new id.
    audio->Stop(voices[3]);
    const eng::AudioVoice again = audio->Play(clip, 1, false);
    EXPECT_FALSE(audio->IsLive(voices[3]));
    EXPECT_TRUE(audio->IsLive(again));
    EXPECT_NE(again, voices[3]);
}

TEST(SdlAudioFallback, NoSoundDeviceFallsBackToTheSilentDevice) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    eng::SdlOptions o;
    o.windowWidth = 200;
    o.windowHeight = 300;
    o.hidden = true;
    auto backend = eng::SdlBackend::Create(o);
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->hasSound());
    auto* silent = dynamic_cast<eng::NullAudio*>(backend->audio());
    ASSERT_NE(silent, nullptr);
    EXPECT_GT(silent->Play(Tone(0.1f, 48000, 1), 1, false), 0);
}

} // namespace
