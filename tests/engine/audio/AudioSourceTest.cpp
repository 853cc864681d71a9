/*
 * Plays a half-second clip through an audio source and steps the engine, comparing the source's
 * own state with the voices held by a headless device. The source keeps time itself, in real time,
 * so the same 30-frame count decides when playback ends whether it is muted, the time scale is 0
 * or there is no device. The device numbers its voices from 1, which is how the tests find the one
 * they mean.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "platform/headless/NullAudio.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A half-second clip: 30 frames at 60 frames per second.
std::shared_ptr<const eng::AudioClip> HalfSecond() {
    // 22050 zero samples at 44100 a second; the content is silence, as only the length matters.
    return std::make_shared<const eng::AudioClip>("Half", 44100, 1, std::vector<std::int16_t>(22050));
}

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        eng::AudioDevice::SetCurrent(&device);
        source = eng::GameObject::Create("Snd")->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(HalfSecond());
    }
    // The device is a member of this class and dies before the base fixture does, so the current
    // pointer is cleared first; otherwise it would dangle while the base is torn down.
    void TearDown() override { eng::AudioDevice::SetCurrent(nullptr); }

    eng::NullAudio device;
    eng::Ref<eng::AudioSource> source = nullptr;
};

TEST_F(AudioSourceTest, StopsPlayingOnceTheClipHasRunOut) {
    Step();
    source->Play();
    const int voice = 1;
    ASSERT_NE(device.voice(voice), nullptr);
    // After 29 frames the clock stands at about 0.483 s; the thirtieth takes it to the clip's 0.5
    // s.
    for (int frame = 1; frame <= 29; ++frame) {
        Step();
        ASSERT_TRUE(source->isPlaying()) << frame;
        EXPECT_NEAR(source->time(), frame * kFrame, 1e-5) << frame;
    }
    Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(device.voice(voice), nullptr); // the device's voice ended with it
}

TEST_F(AudioSourceTest, PlaysInRealTimeWhateverTheTimeScale) {
    eng::Time::SetTimeScale(0);
    source->Play();
    Step(29);
    EXPECT_TRUE(source->isPlaying());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    source->Play();
    Step(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Step(100); // far longer than the clip
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 10 * kFrame, 1e-5);
    ASSERT_NE(device.voice(1), nullptr);
    EXPECT_TRUE(device.voice(1)->paused);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Ten frames were used before the pause, so 20 remain: 19 here and the last one below.
    Step(19);
    EXPECT_TRUE(source->isPlaying());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.voice(1), nullptr);

    // Neither does anything on a source that has run out.
    source->Pause();
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
    source->SetLoop(true);
    source->Play();
    for (int frame = 1; frame <= 200; ++frame) {
        Step();
        ASSERT_TRUE(source->isPlaying()) << frame;
        ASSERT_LT(source->time(), 0.5f) << frame;
    }
    // 200 frames are six full rounds of 30 and 20 frames more, so the time reads about 0.333 s.
    EXPECT_NEAR(source->time(), (200 % 30) * kFrame, 1e-4);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.liveVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsAndOnlyTheLatestVoiceSounds) {
    source->Play();
    Step(20);
    // Playing again drops the first voice and starts from the beginning on a new one.
    source->Play();
    EXPECT_EQ(device.voice(1), nullptr);
    ASSERT_NE(device.voice(2), nullptr);
    Step(29);
    EXPECT_TRUE(source->isPlaying()); // 49 frames after the first play, 29 after the second
    Step(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteAndVolumeReachThePlayingVoice) {
    source->SetVolume(0.75f);
    source->SetMute(true);
    source->Play();
    ASSERT_NE(device.voice(1), nullptr);
    // Muting doesn't keep the voice from starting; it runs at volume 0, so unmuting can bring back
    // the stored 0.75 in the middle of the clip.
    EXPECT_EQ(device.voice(1)->volume, 0);
    source->SetMute(false);
    EXPECT_EQ(device.voice(1)->volume, 0.75f);
    source->SetVolume(2);
    EXPECT_EQ(source->volume(), 1);
    EXPECT_EQ(device.voice(1)->volume, 1);
    Step(30);
    EXPECT_FALSE(source->isPlaying()); // a muted source still runs its clock
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakeStartsOnEnable) {
    source->Play();
    // The voice ends within this call, without waiting for a frame.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.liveVoiceCount(), 0u);
    source->Play(); // an inactive source stays silent
    EXPECT_FALSE(source->isPlaying());

    source->SetPlayOnAwake(true);
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    eng::Destroy(source->gameObject());
    Step();
    EXPECT_EQ(device.liveVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheSourceState) {
    source->PlayOneShot(HalfSecond(), 0.5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.liveVoiceCount(), 1u);
    EXPECT_EQ(device.voice(1)->volume, 0.5f);
    source->SetMute(true);
    // Unlike Play, a one-shot on a muted source starts no voice at all, so the device's count
    // stays at the one from before.
    source->PlayOneShot(HalfSecond());
    EXPECT_EQ(device.playCount(), 1);
    Step(30);
    EXPECT_EQ(device.liveVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, RunsWithoutAnyDevice) {
    // Takes away the device installed by SetUp, so the end can come only from the source's own
    // clock.
    eng::AudioDevice::SetCurrent(nullptr);
    source->Play();
    Step(29);
    EXPECT_TRUE(source->isPlaying());
    Step(1);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
