#include "engine/time/TimerSystem.h"

#include "engine/core/Component.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {
namespace {
// Clock comparisons allow this much, so that 9 frames of 1/60 s make a 0.15 s interval
// despite rounding.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

TimerSystem* TimerSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->timers() : nullptr;
}

TimerId TimerSystem::Add(Component* a_pOwner, float a_fInterval, std::uint32_t a_nRepeat,
                         std::function<void()> a_oCallback, TimerMode a_eMode) {
    if (!a_pOwner || !a_oCallback || a_nRepeat == 0) return 0;
    Entry e;
    e.id = s_nNextId++;
    if (s_nNextId == 0) s_nNextId = 1;
    e.owner = a_pOwner;
    e.interval = a_fInterval > 0 ? a_fInterval : 0;
    e.left = a_nRepeat;
    e.mode = a_eMode;
    e.createdFrame = Time::frameCount();
    e.callback = std::move(a_oCallback);
    const TimerId id = e.id;
    (m_bTicking ? m_oAdded : m_oEntries).push_back(std::move(e));
    return id;
}

void TimerSystem::Remove(TimerId a_nId) {
    if (a_nId == 0) return;
    for (auto* list : {&m_oEntries, &m_oAdded}) {
        for (Entry& e : *list) {
            if (e.id == a_nId) e.removed = true;
        }
    }
}

bool TimerSystem::IsActive(TimerId a_nId) const {
    if (a_nId == 0) return false;
    for (auto* list : {&m_oEntries, &m_oAdded}) {
        for (const Entry& e : *list) {
            if (e.id == a_nId) return !e.removed;
        }
    }
    return false;
}

std::size_t TimerSystem::Count() const {
    std::size_t n = 0;
    for (auto* list : {&m_oEntries, &m_oAdded}) {
        for (const Entry& e : *list)
            n += e.removed ? 0 : 1;
    }
    return n;
}

void TimerSystem::PostUpdate() {
    if (m_oEntries.empty()) return;
    const std::int64_t frame = Time::frameCount();
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();
    m_bTicking = true;
    for (Entry& e : m_oEntries) {
        if (e.removed) continue;
        Component* owner = e.owner.Get();
        if (!owner || owner->IsBeingDestroyed()) {
            e.removed = true;
            continue;
        }
        if (e.createdFrame == frame || !owner->isActiveAndEnabled()) continue;
        const float step = e.mode == TimerMode::RealTime ? udt : dt;
        if (step <= 0) continue;
        e.elapsed += step;
        if (e.elapsed + kTimeEpsilon < e.interval) continue;
        // At most one call per frame: a backlog of more than one interval is dropped.
        e.elapsed -= e.interval;
        if (e.elapsed + kTimeEpsilon >= e.interval) e.elapsed = 0;
        if (e.left != kEndless && --e.left == 0) e.removed = true;
        e.callback();
    }
    m_bTicking = false;
    Compact();
}

void TimerSystem::Compact() {
    m_oEntries.erase(
        std::remove_if(m_oEntries.begin(), m_oEntries.end(), [](const Entry& e) { return e.removed; }),
        m_oEntries.end());
    for (Entry& e : m_oAdded) {
        if (!e.removed) m_oEntries.push_back(std::move(e));
    }
    m_oAdded.clear();
}

void TimerSystem::OnQuit() {
    for (auto* list : {&m_oEntries, &m_oAdded}) {
        for (Entry& e : *list)
            e.removed = true;
    }
    if (!m_bTicking) Compact();
}

} // namespace eng
