/*
 * Keeps timers in a list that PostUpdate walks once per frame, adding the frame's step to each
 * running timer and calling those whose interval is reached. Callbacks may add or remove timers
 * during the walk, so removal only sets a flag and additions wait in a second list. Compact then
 * drops the flagged entries and merges the new ones.
 */
#include "engine/time/TimerSystem.h"

#include "engine/core/Component.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {
TimerSystem* TimerSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->timers() : nullptr;
}

TimerId TimerSystem::Add(Component* owner, float interval, std::uint32_t repeat,
                         std::function<void()> callback, TimerMode mode) {
    if (!owner || !callback || repeat == 0) return 0;
    Entry e;
    e.id = s_nextId++;
    // The counter skips 0 when it wraps, because 0 means no timer.
    if (s_nextId == 0) s_nextId = 1;
    e.owner = owner;
    e.interval = interval > 0 ? interval : 0;
    e.left = repeat;
    e.mode = mode;
    // PostUpdate compares this with the current frame, so time that passed before the timer
    // existed is not counted.
    e.createdFrame = Time::frameCount();
    e.callback = std::move(callback);
    const TimerId id = e.id;
    (m_ticking ? m_added : m_entries).push_back(std::move(e));
    return id;
}

void TimerSystem::Remove(TimerId id) {
    if (id == 0) return;
    // Both lists are searched, since a callback may remove a timer added earlier in the same pass.
    // The entry stays in place, so a callback that removes its own timer does not destroy itself
    // while running.
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& e : *list) {
            if (e.id == id) e.removed = true;
        }
    }
}

bool TimerSystem::IsActive(TimerId id) const {
    if (id == 0) return false;
    for (auto* list : {&m_entries, &m_added}) {
        for (const Entry& e : *list) {
            if (e.id == id) return !e.removed;
        }
    }
    return false;
}

std::size_t TimerSystem::Count() const {
    std::size_t n = 0;
    for (auto* list : {&m_entries, &m_added}) {
        for (const Entry& e : *list)
            n += e.removed ? 0 : 1;
    }
    return n;
}

void TimerSystem::PostUpdate() {
    if (m_entries.empty()) return;
    const std::int64_t frame = Time::frameCount();
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();
    m_ticking = true;
    for (Entry& e : m_entries) {
        if (e.removed) continue;
        Component* owner = e.owner.Get();
        if (!owner || owner->IsBeingDestroyed()) {
            e.removed = true;
            continue;
        }
        // A paused timer keeps its elapsed time and continues from there.
        if (e.createdFrame == frame || !owner->isActiveAndEnabled()) continue;
        const float step = e.mode == TimerMode::RealTime ? udt : dt;
        if (step <= 0) continue;
        e.elapsed += step;
        if (e.elapsed + kTimeTolerance < e.interval) continue;
        // At most one call per frame: a backlog of more than one interval is dropped.
        e.elapsed -= e.interval;
        // With interval 0.1, an elapsed time of 0.11 carries 0.01 over to keep the rhythm, while
        // 0.25 leaves 0.15, another full interval, and is reset to 0. An interval of 0 resets here
        // on each call.
        if (e.elapsed + kTimeTolerance >= e.interval) e.elapsed = 0;
        // Counted down before the call, so during its last callback the timer already reads as
        // inactive.
        if (e.left != kEndless && --e.left == 0) e.removed = true;
        e.callback();
    }
    m_ticking = false;
    Compact();
}

void TimerSystem::Compact() {
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.removed; }),
        m_entries.end());
    for (Entry& e : m_added) {
        if (!e.removed) m_entries.push_back(std::move(e));
    }
    m_added.clear();
}

void TimerSystem::OnQuit() {
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& e : *list)
            e.removed = true;
    }
    // During a pass the entries must stay where they are; the flags stop further calls and
    // PostUpdate compacts at its end.
    if (!m_ticking) Compact();
}

} // namespace eng
