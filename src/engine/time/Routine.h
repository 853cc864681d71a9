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
        void SetWait(Wait a_eWait, double a_dRemaining = 0);
    };

    Routine() = default;
    explicit Routine(Handle h) : m_oHandle(h) {}
    Routine(Routine&& o) noexcept : m_oHandle(o.m_oHandle) { o.m_oHandle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = m_oHandle;
        m_oHandle = {};
        return h;
    }
    bool Valid() const { return bool(m_oHandle); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !m_oHandle || m_oHandle.done(); }
    bool await_suspend(Handle a_oParent);
    void await_resume() const noexcept {}

private:
    Handle m_oHandle;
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
    RoutineId Start(Component* a_pOwner, Routine a_oRoutine);
    // Marks routines stopped; their frames are freed at the next safe point (never while
    // the routine itself is running).
    void Stop(RoutineId a_nId);
    void StopAll(const Component* a_pOwner);
    void Tick(bool a_bEndOfFrame, float a_fDeltaTime, float a_fUnscaledDeltaTime);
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
    bool MayRun(std::size_t a_nEntry) const;
    bool Advance(std::size_t a_nEntry, Routine::Handle h, bool a_bEndOfFrame, float a_fDt, float a_fUdt);
    void Compact();
    std::vector<Entry> m_oEntries;
    RoutineId m_nNextId = 1;
    int m_nDepth = 0;
};

} // namespace eng
