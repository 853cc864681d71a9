#include "engine/anim/ParticleSystem.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kMinDuration = 0.001f;
// Frame steps are sums of rounded floats: a cycle ends when its clock comes this close to
// its duration, so that whole frames add up to it.
constexpr float kEndTolerance = 1e-5f;
constexpr float kMinLifetime = 0.0001f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

ParticleSystem::Range GetRange(const nlohmann::json& a_oData, const char* a_pKey,
                               ParticleSystem::Range a_oDefault) {
    auto it = a_oData.find(a_pKey);
    if (it == a_oData.end()) return a_oDefault;
    if (it->is_number()) return {it->get<float>(), it->get<float>()};
    if (it->is_array()) {
        const float lo = json::Num(*it, 0, a_oDefault.min);
        const float hi = json::Num(*it, 1, lo);
        return {std::min(lo, hi), std::max(lo, hi)};
    }
    return a_oDefault;
}

} // namespace

void ParticleSystem::Awake() {
    m_oRandom.seed(m_oSettings.seed ? m_oSettings.seed : static_cast<std::uint32_t>(GetInstanceID()));
}

void ParticleSystem::OnEnable() {
    if (m_oSettings.playOnAwake) Play(true);
}

void ParticleSystem::OnDisable() {
    m_oParticles.clear();
    m_bPlaying = m_bEmitting = false;
    m_fTime = 0;
}

void ParticleSystem::LateUpdate() {
    Simulate(m_oSettings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Play(bool a_bRestart) {
    if (!isActiveAndEnabled()) return;
    if (m_bPlaying && !a_bRestart) return;
    if (a_bRestart) m_oParticles.clear();
    m_bPlaying = m_bEmitting = true;
    m_fTime = 0;
    m_fRateCarry = 0;
}

void ParticleSystem::Stop(bool a_bClear) {
    if (!m_bPlaying) return;
    m_bEmitting = false;
    if (a_bClear) m_oParticles.clear();
    if (m_oParticles.empty()) End();
}

void ParticleSystem::End() {
    m_bPlaying = m_bEmitting = false;
    m_fTime = 0;
    // Last, so that a receiver may play the system again or recycle its object.
    if (GameObject* go = gameObject()) go->SendMessage(kEndedMessage);
}

Affine ParticleSystem::particleToWorld() const {
    return m_oSettings.space == SimulationSpace::Local ? transform()->LocalToWorldMatrix() : Affine{};
}

float ParticleSystem::Draw(Range a_oRange) {
    if (a_oRange.max <= a_oRange.min) return a_oRange.min;
    // Own mapping of the raw generator, so every standard library draws the same values.
    const float u = static_cast<float>(m_oRandom() / 4294967296.0);
    return a_oRange.min + (a_oRange.max - a_oRange.min) * u;
}

void ParticleSystem::Emit(int a_nCount) {
    const Settings& s = m_oSettings;
    const bool world = s.space == SimulationSpace::World;
    const Affine toWorld = world ? transform()->LocalToWorldMatrix() : Affine{};
    for (int i = 0; i < a_nCount && static_cast<int>(m_oParticles.size()) < s.maxParticles; ++i) {
        const float angle = (s.direction + Draw({-s.arc / 2, s.arc / 2})) * kDegToRad;
        const Vec3 dir{std::cos(angle), std::sin(angle), 0};
        Particle p;
        p.position = dir * s.radius;
        p.velocity = dir * Draw(s.startSpeed);
        if (world) {
            p.position = toWorld.Apply(p.position);
            p.velocity = toWorld.ApplyVector(p.velocity);
        }
        p.startSize = p.size = Draw(s.startSize);
        p.color = s.startColor;
        p.lifetime = std::max(Draw(s.startLifetime), kMinLifetime);
        m_oParticles.push_back(p);
    }
}

// Emits what falls in the cycle-time window [a_fFrom, a_fTo).
void ParticleSystem::EmitWindow(float a_fFrom, float a_fTo) {
    for (const Burst& b : m_oSettings.bursts) {
        if (b.time >= a_fFrom && b.time < a_fTo) Emit(b.count);
    }
    if (m_oSettings.rateOverTime > 0) {
        m_fRateCarry += m_oSettings.rateOverTime * (a_fTo - a_fFrom);
        const float whole = std::floor(m_fRateCarry);
        m_fRateCarry -= whole;
        Emit(static_cast<int>(whole));
    }
}

void ParticleSystem::Simulate(float a_fDelta) {
    if (!m_bPlaying || a_fDelta <= 0) return;
    const Settings& s = m_oSettings;

    // Particles alive before this step age and move; those born in it start fresh.
    const Vec3 gravity{s.gravity.x, s.gravity.y, 0};
    const Color endColor = s.endColor.value_or(s.startColor);
    for (Particle& p : m_oParticles) {
        p.age += a_fDelta;
        p.velocity += gravity * a_fDelta;
        p.position += p.velocity * a_fDelta;
        const float t = std::min(p.age / p.lifetime, 1.0f);
        p.color = Lerp(s.startColor, endColor, t);
        p.size = p.startSize * Lerp(1.0f, s.endSizeScale, t);
    }
    m_oParticles.erase(std::remove_if(m_oParticles.begin(), m_oParticles.end(),
                                      [](const Particle& p) { return p.age >= p.lifetime - kEndTolerance; }),
                       m_oParticles.end());

    const float duration = std::max(s.duration, kMinDuration);
    float remaining = a_fDelta;
    while (m_bEmitting && remaining > 0) {
        float to = std::min(m_fTime + remaining, duration);
        if (to >= duration - kEndTolerance) to = duration;
        if (to <= m_fTime && to < duration) break; // too small a step to advance the clock
        EmitWindow(m_fTime, to);
        remaining -= to - m_fTime;
        m_fTime = to;
        if (m_fTime >= duration) {
            if (s.looping) {
                m_fTime = 0;
            } else {
                m_bEmitting = false;
            }
        }
    }
    if (!m_bEmitting && m_oParticles.empty()) End();
}

void ParticleSystem::Load(const nlohmann::json& a_oData) {
    Settings& s = m_oSettings;
    s.duration = std::max(json::Get(a_oData, "duration", s.duration), kMinDuration);
    s.looping = json::Get(a_oData, "looping", s.looping);
    s.playOnAwake = json::Get(a_oData, "playOnAwake", s.playOnAwake);
    s.startLifetime = GetRange(a_oData, "startLifetime", s.startLifetime);
    s.startSpeed = GetRange(a_oData, "startSpeed", s.startSpeed);
    s.startSize = GetRange(a_oData, "startSize", s.startSize);
    s.startColor = json::Get(a_oData, "startColor", s.startColor);
    if (a_oData.contains("endColor")) s.endColor = json::Get(a_oData, "endColor", s.startColor);
    s.endSizeScale = json::Get(a_oData, "endSizeScale", s.endSizeScale);
    s.rateOverTime = std::max(json::Get(a_oData, "rateOverTime", s.rateOverTime), 0.0f);
    if (auto it = a_oData.find("bursts"); it != a_oData.end() && it->is_array()) {
        s.bursts.clear();
        for (const auto& b : *it) {
            if (b.is_object())
                s.bursts.push_back({json::Get(b, "time", 0.0f), std::max(json::Get(b, "count", 0), 0)});
        }
    }
    s.maxParticles = std::max(json::Get(a_oData, "maxParticles", s.maxParticles), 0);
    s.gravity = json::Get(a_oData, "gravity", s.gravity);
    s.direction = json::Get(a_oData, "direction", s.direction);
    s.arc = json::Get(a_oData, "arc", s.arc);
    s.radius = json::Get(a_oData, "radius", s.radius);
    const std::string space = json::Get<std::string>(a_oData, "simulationSpace", "");
    if (space == "local") s.space = SimulationSpace::Local;
    if (space == "world") s.space = SimulationSpace::World;
    s.useUnscaledTime = json::Get(a_oData, "useUnscaledTime", s.useUnscaledTime);
    s.sprite = json::Get<std::string>(a_oData, "sprite", s.sprite);
    s.sortingLayer = json::Get<std::string>(a_oData, "sortingLayer", s.sortingLayer);
    s.sortingOrder = json::Get(a_oData, "sortingOrder", s.sortingOrder);
    s.seed = static_cast<std::uint32_t>(json::Get(a_oData, "seed", static_cast<int>(s.seed)));
}

} // namespace eng
