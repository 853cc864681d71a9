/*
 * Simulates a particle emitter on the CPU, one step per LateUpdate. Awake seeds the generator and
 * Play opens a cycle; from then on Simulate moves and retires the live particles, then passes
 * slices of cycle time to EmitWindow, which calls Emit for bursts and the steady rate. Stop or a
 * finished cycle ends emission, and the play itself closes in End once the particle list is empty.
 * While m_playing is false the list is empty, so a new play starts without leftovers.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kMinDuration = 0.001f;
constexpr float kMinLifetime = 0.0001f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A single number gives equal ends, which Draw returns without using up a random value. Ends in
// the wrong order are swapped: [5, 2] becomes 2 to 5.
ParticleSystem::Range GetRange(const nlohmann::json& data, const char* key, ParticleSystem::Range fallback) {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    if (it->is_number()) return {it->get<float>(), it->get<float>()};
    if (it->is_array()) {
        const float lo = json::Num(*it, 0, fallback.min);
        const float hi = json::Num(*it, 1, lo);
        return {std::min(lo, hi), std::max(lo, hi)};
    }
    return fallback;
}

} // namespace

void ParticleSystem::Awake() {
    // Seeding happens here and not in Play, so a restarted play continues the random sequence
    // instead of repeating it.
    m_random.seed(m_settings.seed ? m_settings.seed : static_cast<std::uint32_t>(GetInstanceID()));
}

void ParticleSystem::OnEnable() {
    if (m_settings.playOnAwake) Play(true);
}

void ParticleSystem::OnDisable() {
    m_particles.clear();
    m_playing = m_emitting = false;
    m_time = 0;
}

void ParticleSystem::LateUpdate() {
    Simulate(m_settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Play(bool restart) {
    if (!isActiveAndEnabled()) return;
    // A play that has stopped emitting but still has live particles counts as playing, so it too
    // needs restart.
    if (m_playing && !restart) return;
    if (restart) m_particles.clear();
    m_playing = m_emitting = true;
    m_time = 0;
    m_rateCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
    if (!m_playing) return;
    m_emitting = false;
    if (clear) m_particles.clear();
    if (m_particles.empty()) End();
}

void ParticleSystem::End() {
    m_playing = m_emitting = false;
    m_time = 0;
    // Last, so that a receiver may play the system again or recycle its object.
    if (GameObject* go = gameObject()) go->SendMessage(kEndedMessage);
}

Affine ParticleSystem::particleToWorld() const {
    return m_settings.space == SimulationSpace::Local ? transform()->LocalToWorldMatrix() : Affine{};
}

float ParticleSystem::Draw(Range range) {
    if (range.max <= range.min) return range.min;
    // Own mapping of the raw generator, so every standard library draws the same values.
    const float u = static_cast<float>(m_random() / 4294967296.0);
    return range.min + (range.max - range.min) * u;
}

void ParticleSystem::Emit(int count) {
    const Settings& s = m_settings;
    const bool world = s.space == SimulationSpace::World;
    const Affine toWorld = world ? transform()->LocalToWorldMatrix() : Affine{};
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < s.maxParticles; ++i) {
        // The draws run in a fixed order (angle, speed, size, lifetime); changing it changes what
        // a given seed produces. With direction 90 and arc 60 the angle falls between 60 and 120
        // degrees.
        const float angle = (s.direction + Draw({-s.arc / 2, s.arc / 2})) * kDegToRad;
        const Vec3 dir{std::cos(angle), std::sin(angle), 0};
        Particle p;
        p.position = dir * s.radius;
        p.velocity = dir * Draw(s.startSpeed);
        // World-space particles are converted once, at birth, so moving the object later leaves
        // them where they are.
        if (world) {
            p.position = toWorld.Apply(p.position);
            p.velocity = toWorld.ApplyVector(p.velocity);
        }
        p.startSize = p.size = Draw(s.startSize);
        p.color = s.startColor;
        // The floor keeps Simulate from dividing by a zero lifetime.
        p.lifetime = std::max(Draw(s.startLifetime), kMinLifetime);
        m_particles.push_back(p);
    }
}

// Emits what falls in the cycle-time window [from, to).
void ParticleSystem::EmitWindow(float from, float to) {
    // The half-open window makes a burst on a boundary fire once: with windows [0, 0.5) and [0.5,
    // 1), a burst at 0.5 belongs to the second.
    for (const Burst& b : m_settings.bursts) {
        if (b.time >= from && b.time < to) Emit(b.count);
    }
    if (m_settings.rateOverTime > 0) {
        // Carrying the fraction keeps the average rate over uneven steps: at 10 per second, a step
        // of 0.25 s owes 2.5, emits 2 and keeps 0.5, and the next such step emits 3. Particles
        // refused by maxParticles are not owed again.
        m_rateCarry += m_settings.rateOverTime * (to - from);
        const float whole = std::floor(m_rateCarry);
        m_rateCarry -= whole;
        Emit(static_cast<int>(whole));
    }
}

void ParticleSystem::Simulate(float delta) {
    if (!m_playing || delta <= 0) return;
    const Settings& s = m_settings;

    // Particles alive before this step age and move; those born in it start fresh.
    const Vec3 gravity{s.gravity.x, s.gravity.y, 0};
    const Color endColor = s.endColor.value_or(s.startColor);
    for (Particle& p : m_particles) {
        p.age += delta;
        p.velocity += gravity * delta;
        p.position += p.velocity * delta;
        const float t = std::min(p.age / p.lifetime, 1.0f);
        p.color = Lerp(s.startColor, endColor, t);
        p.size = p.startSize * Lerp(1.0f, s.endSizeScale, t);
    }
    // Removal comes before emission, so the dead free their places under maxParticles for the
    // newborn.
    m_particles.erase(
        std::remove_if(m_particles.begin(), m_particles.end(),
                       [](const Particle& p) { return p.age >= p.lifetime - float(kTimeTolerance); }),
        m_particles.end());

    // settings() allows edits that bypass the limit in Load; without the floor here, a looping
    // cycle of zero length would never use up remaining.
    const float duration = std::max(s.duration, kMinDuration);
    float remaining = delta;
    // A step may cross the end of a cycle. With a looping duration of 1, m_time 0.9 and delta 0.3,
    // this emits for [0.9, 1), wraps to 0 and emits for [0, 0.2).
    while (m_emitting && remaining > 0) {
        float to = std::min(m_time + remaining, duration);
        if (to >= duration - float(kTimeTolerance)) to = duration;
        if (to <= m_time && to < duration) break; // too small a step to advance the clock
        EmitWindow(m_time, to);
        remaining -= to - m_time;
        m_time = to;
        if (m_time >= duration) {
            if (s.looping) {
                m_time = 0;
            } else {
                m_emitting = false;
            }
        }
    }
    if (!m_emitting && m_particles.empty()) End();
}

void ParticleSystem::Load(const nlohmann::json& data) {
    Settings& s = m_settings;
    s.duration = std::max(json::Get(data, "duration", s.duration), kMinDuration);
    s.looping = json::Get(data, "looping", s.looping);
    s.playOnAwake = json::Get(data, "playOnAwake", s.playOnAwake);
    s.startLifetime = GetRange(data, "startLifetime", s.startLifetime);
    s.startSpeed = GetRange(data, "startSpeed", s.startSpeed);
    s.startSize = GetRange(data, "startSize", s.startSize);
    s.startColor = json::Get(data, "startColor", s.startColor);
    // Read after startColor, which stands in for a malformed endColor; without the key, endColor
    // stays as it was.
    if (data.contains("endColor")) s.endColor = json::Get(data, "endColor", s.startColor);
    s.endSizeScale = json::Get(data, "endSizeScale", s.endSizeScale);
    s.rateOverTime = std::max(json::Get(data, "rateOverTime", s.rateOverTime), 0.0f);
    if (auto it = data.find("bursts"); it != data.end() && it->is_array()) {
        s.bursts.clear();
        for (const auto& b : *it) {
            if (b.is_object())
                s.bursts.push_back({json::Get(b, "time", 0.0f), std::max(json::Get(b, "count", 0), 0)});
        }
    }
    s.maxParticles = std::max(json::Get(data, "maxParticles", s.maxParticles), 0);
    s.gravity = json::Get(data, "gravity", s.gravity);
    s.direction = json::Get(data, "direction", s.direction);
    s.arc = json::Get(data, "arc", s.arc);
    s.radius = json::Get(data, "radius", s.radius);
    const std::string space = json::Get<std::string>(data, "simulationSpace", "");
    if (space == "local") s.space = SimulationSpace::Local;
    if (space == "world") s.space = SimulationSpace::World;
    s.useUnscaledTime = json::Get(data, "useUnscaledTime", s.useUnscaledTime);
    s.sprite = json::Get<std::string>(data, "sprite", s.sprite);
    s.sortingLayer = json::Get<std::string>(data, "sortingLayer", s.sortingLayer);
    s.sortingOrder = json::Get(data, "sortingOrder", s.sortingOrder);
    s.seed = static_cast<std::uint32_t>(json::Get(data, "seed", static_cast<int>(s.seed)));
}

} // namespace eng
