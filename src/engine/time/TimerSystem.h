#pragma once
// Owner-bound timers: a callback called every interval of game time (stands still at
// time scale 0) or real time, a given number of times or without end. The Engine owns
// one TimerSystem and ticks it after the frame's updates and routines, before the tweens.
//
// A timer fires at most once per frame, so the smallest positive interval means "every
// frame"; a frame whose time step is zero (game time at scale 0) never fires a game-time
// timer. Like a routine's wait, the frame a timer is added in never counts.
//
// The owner decides the timer's life: it ends when the owner is destroyed, and it is
// paused (its time does not run) while the owner is disabled or its object inactive,
// exactly as the owner's own update would be skipped.
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Component;

using TimerId = std::uint32_t; // 0: none

enum class TimerMode { GameTime, RealTime };

class TimerSystem final : public EngineSystem {
public:
    // A repeat count meaning "until removed".
    static constexpr std::uint32_t kEndless = 4294967295u;

    TimerSystem() = default;
    TimerSystem(const TimerSystem&) = delete;
    TimerSystem& operator=(const TimerSystem&) = delete;

    // The running engine's system, or nullptr.
    static TimerSystem* Current();

    // Calls callback every interval seconds, repeat times (kEndless: until
    // removed). Returns the id for Remove; 0, and nothing scheduled, when the owner or the
    // callback is none or the count is 0. Safe from a timer's callback (the new timer
    // starts counting next frame).
    TimerId Add(Component* owner, float interval, std::uint32_t repeat, std::function<void()> callback,
                TimerMode mode = TimerMode::GameTime);
    // Removes the timer at once (it is not called again, even later in this frame). An
    // unknown or finished id does nothing. Safe from any callback, its own included.
    void Remove(TimerId id);
    // True while the timer is scheduled (also while paused).
    bool IsActive(TimerId id) const;
    std::size_t Count() const;

    SystemOrder order() const override { return SystemOrder::Timers; }
    void PostUpdate() override;
    // The application is quitting: every timer is dropped without a call.
    void OnQuit() override;

private:
    struct Entry {
        TimerId id = 0;
        Ref<Component> owner;
        float interval = 0;
        std::uint32_t left = 0;
        TimerMode mode = TimerMode::GameTime;
        std::int64_t createdFrame = 0;
        double elapsed = 0;
        std::function<void()> callback;
        bool removed = false;
    };
    void Compact();

    std::vector<Entry> m_entries;
    // Timers added during a pass join the list after it, so the list never moves while a
    // callback runs.
    std::vector<Entry> m_added;
    bool m_ticking = false;
    static inline TimerId s_nextId = 1; // unique for the run, across engines
};

} // namespace eng
