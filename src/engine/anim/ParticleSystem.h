#pragma once
// A particle emitter simulated on the CPU. Each play runs cycles of `duration` seconds
// (one, or repeating while looping); during a cycle particles are emitted by bursts at
// set times and at a steady rate, then move in a straight line under gravity, change
// colour and size over their lifetime, and die at its end. The render system draws the
// live particles (particles(), in the space given by particleToWorld()).
//
// A play ends when no more particles will be emitted (a non-looping cycle is over, or
// Stop was called) and the last particle has died. At that moment the system sends the
// message kEndedMessage to its object, once per play. Deactivating or destroying the
// object clears the system without that message.
//
// The system steps in LateUpdate, after the frame's tweens, so particles are born where
// the object is this frame. With playOnAwake it restarts each time it becomes enabled.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace eng {

struct Particle {
    Vec3 position; // in the system's simulation space
    Vec3 velocity; // units per second, same space
    float size = 1;
    float startSize = 1;
    Color color;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::ParticleSystem;
    using KindClass = ParticleSystem;
    ParticleSystem() { AddKind(kKind); }
    static constexpr const char* kEndedMessage = "OnParticleSystemEnded";

    enum class SimulationSpace { Local, World };
    // A value drawn uniformly from [min, max] for each particle.
    struct Range {
        float min = 0, max = 0;
    };
    struct Burst {
        float time = 0; // seconds into the cycle, in [0, duration)
        int count = 0;
    };
    struct Settings {
        float duration = 1; // at least 0.001
        bool looping = false;
        bool playOnAwake = true;
        Range startLifetime{1, 1};
        Range startSpeed{5, 5};
        Range startSize{1, 1};
        Color startColor;
        std::optional<Color> endColor; // colour at the end of a particle's life; startColor when none
        float endSizeScale = 1;        // size at the end of life, as a multiple of the start size
        float rateOverTime = 0;        // particles per second during a cycle
        std::vector<Burst> bursts;
        int maxParticles = 1000; // emission beyond this many live particles is dropped
        Vec2 gravity;            // units per second squared
        float direction = 90;    // centre of the emission arc, degrees from +x
        float arc = 360;         // width of the emission arc, degrees
        float radius = 0;        // particles start this far from the centre, along their direction
        SimulationSpace space = SimulationSpace::Local;
        bool useUnscaledTime = false;
        std::string sprite; // sprite name for the renderer; empty draws a plain square
        std::string sortingLayer = "Default";
        int sortingOrder = 0;
        std::uint32_t seed = 0; // 0: seeded from the instance id
    };

    // Edit before Play; changes during a play apply to particles emitted afterwards.
    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }

    // Starts a play. While a play runs, Play does nothing unless restart, which clears
    // the particles and starts the first cycle again (without the ended message).
    void Play(bool restart = false);
    // Ends emission; the play ends once the live particles have died, or at once with
    // clear (which also removes them). The ended message follows in both cases.
    void Stop(bool clear = false);

    bool isPlaying() const { return m_playing; }
    bool isEmitting() const { return m_emitting; }
    // Seconds into the current cycle.
    float time() const { return m_time; }
    const std::vector<Particle>& particles() const { return m_particles; }
    // Maps particle positions and sizes to world space: the object's transform in local
    // space, identity in world space.
    Affine particleToWorld() const;

    // Advances the play by delta seconds (the engine does this every frame).
    void Simulate(float delta);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Settings by the same names; ranges as a number or [min, max]; colours as in scene
    // files; "bursts" [{"time", "count"}], "gravity" [x, y], "simulationSpace" "local" or
    // "world".
    void Load(const nlohmann::json& data) override;

private:
    void EmitWindow(float from, float to);
    void Emit(int count);
    float Draw(Range range);
    void End();

    Settings m_settings;
    std::vector<Particle> m_particles;
    std::mt19937 m_random;
    bool m_playing = false;
    bool m_emitting = false;
    float m_time = 0;
    float m_rateCarry = 0; // fractional particles owed by the steady rate
};

} // namespace eng
