/*
 * Loads a one-object scene with a particle system and steps the engine, checking emission, ending,
 * restart, the particle cap and motion against frame counts worked out by hand. Make already runs
 * one frame, so a system that plays on awake has taken its first step when a test starts counting.
 * Ends are seen through a counting component on the same object, since the system sends its
 * message there.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

struct EndCounter : eng::Component {
    int ended = 0;
    void OnMessage(std::string_view name, const std::any&) override {
        if (name == eng::ParticleSystem::kEndedMessage) ++ended;
    }
};

class ParticleSystemTest : public EngineFixture {
protected:
    // An object at (100, 50) with a system of the given settings, after its first frame
    // (Start, then the first step of a system that plays on awake).
    eng::ParticleSystem* Make(const std::string& text) {
        // The text lands inside the components array, so it has to be a whole JSON object, or
        // several with commas between.
        m_oEngine.RegisterSceneData("P",
                                    R"({"objects": [{"name": "FX", "transform": {"position": [100, 50, 0]},
            "components": [)" + text + "]}]}");
        m_oEngine.LoadSceneNow("P");
        object = m_oEngine.Find("FX");
        // Added before the first Step, so that an end sent in that very frame would be counted
        // too.
        counter = object->AddComponent<EndCounter>();
        auto* ps = object->GetComponent<eng::ParticleSystem>();
        Step();
        return ps;
    }
    eng::Ref<eng::GameObject> object = nullptr;
    eng::Ref<EndCounter> counter = nullptr;
};

TEST_F(ParticleSystemTest, OneShotEndsOnceWhenItsLastParticleDies) {
    auto* ps = Make(R"({"type": "ParticleSystem", "playOnAwake": false, "duration": 0.2,
        "bursts": [{"time": 0, "count": 5}], "startLifetime": 0.5, "startSpeed": 0})");
    ps->Play();
    Step();
    EXPECT_EQ(ps->particles().size(), 5u);
    // Frame 1 has already run. In frame 30 the particles are 29 frames old, one short of the 30
    // that 0.5 s takes, so they keep the system playing long after emission is over.
    for (int frame = 2; frame <= 30; ++frame) {
        Step();
        ASSERT_TRUE(ps->isPlaying()) << frame;
        ASSERT_EQ(ps->isEmitting(), frame < 12) << frame; // the 0.2 s cycle is over after 12 frames
        ASSERT_EQ(counter->ended, 0) << frame;
    }
    Step(); // particles born in frame 1 reach their 0.5 s in frame 31
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(counter->ended, 1);
    Step(120);
    EXPECT_EQ(counter->ended, 1);
}

TEST_F(ParticleSystemTest, LoopingNeverEndsByItselfButEndsAfterStop) {
    auto* ps = Make(R"({"type": "ParticleSystem", "looping": true, "duration": 0.25,
        "bursts": [{"time": 0, "count": 3}, {"time": 0.1, "count": 1}], "startLifetime": 0.05})");
    int emptyFrames = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        Step();
        ASSERT_TRUE(ps->isPlaying()) << frame;
        emptyFrames += ps->particles().empty();
        // Each 15-frame cycle (the first began in frame 0) fires 3 particles of 3 frames'
        // life at its start and 1 at 0.1 s, 6 frames in.
        if (frame % 15 == 1) {
            ASSERT_EQ(ps->particles().size(), 3u) << frame;
        }
        // The three from the start of the cycle are gone by its fourth frame, which leaves only
        // the one fired at 0.1 s.
        if (frame % 15 == 7) {
            ASSERT_EQ(ps->particles().size(), 1u) << frame;
        }
    }
    EXPECT_GT(emptyFrames, 0); // the system stays alive between bursts with nothing to show
    EXPECT_EQ(counter->ended, 0);

    ps->Stop();
    while (!ps->particles().empty())
        Step();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(counter->ended, 1);
}

TEST_F(ParticleSystemTest, RestartAndClearingStop) {
    auto* ps = Make(R"({"type": "ParticleSystem", "duration": 1, "bursts": [{"time": 0, "count": 2}],
        "startLifetime": 5})");
    Step(9);
    ps->Play(); // already playing: nothing happens
    EXPECT_NEAR(ps->time(), 10 * kFrame, 1e-5);
    // A restart empties the system and sets its time back to 0 but fires nothing yet; the burst at
    // time 0 comes with the next Step.
    ps->Play(true);
    EXPECT_EQ(ps->time(), 0);
    EXPECT_TRUE(ps->particles().empty());
    Step();
    EXPECT_EQ(ps->particles().size(), 2u);
    EXPECT_EQ(counter->ended, 0); // a restart is not an end

    // A clearing stop leaves no particles to wait for, so the end is sent inside the call, without
    // a Step.
    ps->Stop(true);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(counter->ended, 1);
    ps->Stop(true);
    EXPECT_EQ(counter->ended, 1);
}

TEST_F(ParticleSystemTest, DeactivationClearsSilentlyAndPlayOnAwakeRestarts) {
    auto* ps = Make(R"({"type": "ParticleSystem", "duration": 1, "bursts": [{"time": 0, "count": 2}]})");
    Step();
    EXPECT_EQ(ps->particles().size(), 2u);
    object->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty());
    // Playback starts within this call; the burst itself follows in the next frame.
    object->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Step();
    EXPECT_EQ(ps->particles().size(), 2u);
    EXPECT_EQ(counter->ended, 0);
}

TEST_F(ParticleSystemTest, SteadyRateIsCappedByMaxParticles) {
    auto* ps = Make(R"({"type": "ParticleSystem", "duration": 2, "rateOverTime": 30, "startLifetime": 10,
        "maxParticles": 40})");
    Step(60);
    EXPECT_EQ(ps->particles().size(), 30u); // 30 a second, half a particle a frame
    // Without the cap about 60 would be alive by now, as a lifetime of 10 s lets none of them die.
    Step(60);
    EXPECT_EQ(ps->particles().size(), 40u);
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndShrinkInTheObjectsSpace) {
    auto* ps = Make(R"({"type": "ParticleSystem", "duration": 1, "bursts": [{"time": 0, "count": 1}],
        "startLifetime": 1, "startSpeed": 60, "direction": 0, "arc": 0, "gravity": [0, -120],
        "startSize": 10, "endSizeScale": 0, "startColor": [1, 1, 1, 1], "endColor": [1, 0, 0, 0]})");
    ASSERT_EQ(ps->particles().size(), 1u);
    EXPECT_EQ(ps->particles()[0].position, (eng::Vec3{0, 0, 0}));
    // Half a second is half the lifetime. At speed 60 along +x the particle covers 30 units,
    // gravity of -120 gives it a vertical speed of -60, its size is midway between 10 and 10 * 0,
    // and green and alpha are midway between 1 and 0.
    Step(30);
    const eng::Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.age, 0.5f, 1e-5);
    EXPECT_NEAR(p.position.x, 30, 1e-3);
    EXPECT_NEAR(p.velocity.y, -60, 1e-3);
    EXPECT_NEAR(p.size, 5, 1e-4);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    // Local space: the particle goes where its object goes.
    object->transform()->SetLocalPosition({200, 50, 0});
    EXPECT_NEAR(ps->particleToWorld().Apply(p.position).x, 230, 1e-3);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileGameTimeStands) {
    auto* scaled = Make(R"({"type": "ParticleSystem", "duration": 0.1, "bursts": [{"time": 0, "count": 1}],
        "startLifetime": 0.1})");
    auto* unscaled = object->AddComponent<eng::ParticleSystem>();
    unscaled->settings() = scaled->settings();
    unscaled->settings().useUnscaledTime = true;
    unscaled->Play(true);
    Step();
    eng::Time::SetTimeScale(0);
    // Thirty frames are 0.5 s of real time, well past the 0.1 s cycle and 0.1 s lifetime of the
    // unscaled system. The scaled one gets no time at all and keeps its particle.
    Step(30);
    EXPECT_TRUE(scaled->isPlaying());
    EXPECT_FALSE(unscaled->isPlaying());
    EXPECT_EQ(counter->ended, 1); // both send to the same object; only the unscaled one ended
}

} // namespace
