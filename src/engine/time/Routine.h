#pragma once
// Routines are step sequences written as C++ coroutines:
//
//   eng::Routine Blink() { while (true) { Toggle(); co_await eng::WaitForSeconds(0.5f); } }
//   component->StartRoutine(Blink());
//
// A routine runs at once up to its first co_await. The engine resumes it once per frame
// after the components' Update when its wait is over: NextFrame (the next frame),
// WaitForSeconds (game time, stands still at time scale 0), WaitForSecondsRealtime (real
// time), EndOfFrame (after this frame has been drawn), or another Routine (that routine
// runs as a child until it ends). A wait begun in a frame never counts that frame's time.
#include "engine/time/Coroutine.h"

#include <cstdint>
#include <vector>

namespace eng {

using RoutineId = std::uint32_t;
class Component;

class Routine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    enum class Wait { None, NextFrame, EndOfFrame, GameTime, RealTime, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double remaining = 0;
        std::int64_t waitFrame = 0;
        Handle child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        void SetWait(Wait kind, double seconds = 0);
    };

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }
    bool Valid() const { return bool(m_handle); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle m_handle;
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().SetWait(Routine::Wait::GameTime, seconds); }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().SetWait(Routine::Wait::RealTime, seconds); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().SetWait(Routine::Wait::NextFrame); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().SetWait(Routine::Wait::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Owns the running routines of all components and resumes them. The engine calls
// Tick(false) after the frame's updates and Tick(true) after drawing.
class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineId Start(Component* owner, Routine routine);
    // Marks routines stopped; their frames are freed at the next safe point (never while
    // the routine itself is running).
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void Tick(bool endOfFrame, float deltaTime, float unscaledDeltaTime);
    std::size_t Count() const;
    void Clear();

private:
    struct Entry {
        RoutineId id;
        std::int32_t ownerId;
        Routine::Handle handle;
        bool stopped;
    };
    // Whether the entry's routine may be resumed: not stopped, its owner alive and active.
    bool MayRun(std::size_t entry) const;
    bool Advance(std::size_t entry, Routine::Handle h, bool endOfFrame, float dt, float udt);
    void Compact();
    std::vector<Entry> m_entries;
    RoutineId m_nextId = 1;
    int m_depth = 0;
};

} // namespace eng
