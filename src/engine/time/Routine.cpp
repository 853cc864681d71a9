/*
 * Runs coroutine step sequences: a routine suspends after recording in its promise what it waits
 * for, and the runner checks that record on its passes and resumes the routine when the wait is
 * over. Awaiting another routine hands the child's frame to the parent's promise, so a list entry
 * holds a chain from the outermost routine to the innermost child. Stopping only marks an entry;
 * its chain is freed once m_depth shows that no pass or first step is in progress.
 */
#include "engine/time/Routine.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <exception>

namespace eng {
// An exception ends just this routine: the coroutine goes on to its final suspension and reads as
// done, so a waiting parent continues as if the child had returned.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("routine ended by an exception: {}", e.what()));
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void Routine::promise_type::SetWait(Wait kind, double seconds) {
    wait = kind;
    remaining = seconds;
    waitFrame = Time::frameCount();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::await_suspend(Handle parent) {
    m_handle.resume();
    if (m_handle.done()) return false; // finished at once: the parent goes on
    parent.promise().wait = Wait::Child;
    // Ownership moves to the parent's promise; otherwise the awaited Routine object would destroy
    // the suspended child in its destructor.
    parent.promise().child = Release();
    return true;
}

RoutineRunner::~RoutineRunner() {
    Clear();
}

namespace {
// Frees a routine and the chain of children it waits on.
void DestroyChain(Routine::Handle h) {
    while (h) {
        // The link is read first, since the promise holding it is freed with the frame.
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}
} // namespace

void RoutineRunner::Clear() {
    for (auto& e : m_entries)
        DestroyChain(e.handle);
    m_entries.clear();
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = m_nextId++;
    // Listed before its first step, so that a stop asked during that step holds it at
    // its first wait.
    m_entries.push_back({id, owner ? owner->GetInstanceID() : 0, h, false});
    // An index, not a reference: the first step may start more routines and make the vector
    // reallocate. The raised depth keeps nested calls from compacting, so the index stays right.
    const std::size_t index = m_entries.size() - 1;
    ++m_depth;
    h.resume();
    --m_depth;
    if (h.done()) m_entries[index].stopped = true;
    Compact();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : m_entries) {
        if (e.id == id) e.stopped = true;
    }
}

void RoutineRunner::StopAll(const Component* owner) {
    for (auto& e : m_entries) {
        if (e.ownerId == owner->GetInstanceID()) e.stopped = true;
    }
}

std::size_t RoutineRunner::Count() const {
    std::size_t n = 0;
    for (const auto& e : m_entries)
        n += e.stopped ? 0 : 1;
    return n;
}

bool RoutineRunner::MayRun(std::size_t entry) const {
    const Entry& e = m_entries[entry];
    if (e.stopped) return false;
    if (!e.ownerId) return true;
    auto* owner = static_cast<Component*>(Object::FindById(e.ownerId));
    return owner && !owner->IsBeingDestroyed() && owner->gameObject()->activeInHierarchy();
}

bool RoutineRunner::Advance(std::size_t entry, Routine::Handle h, bool endOfFrame, float dt, float udt) {
    auto& p = h.promise();
    bool resume = false;
    const bool laterFrame = Time::frameCount() > p.waitFrame;
    switch (p.wait) {
    case Routine::Wait::None:
        resume = !endOfFrame;
        break;
    case Routine::Wait::NextFrame:
        resume = !endOfFrame && laterFrame;
        break;
    case Routine::Wait::EndOfFrame:
        resume = endOfFrame;
        break;
    case Routine::Wait::GameTime:
    case Routine::Wait::RealTime:
        // A wait of 0.05 s begun in frame 10 with steps of 0.02 s has 0.03, 0.01 and -0.01 left
        // after frames 11, 12 and 13, so the routine resumes in frame 13.
        if (!endOfFrame && laterFrame) {
            p.remaining -= p.wait == Routine::Wait::GameTime ? dt : udt;
            resume = p.remaining <= kTimeTolerance;
        }
        break;
    case Routine::Wait::Child:
        // The parent can go on in the same pass in which its child ends, which may be the
        // end-of-frame pass.
        if (Advance(entry, p.child, endOfFrame, dt, udt)) {
            p.child.destroy();
            p.child = {};
            // The child may have stopped the routine or ended its owner; the parent then
            // stays where it waits.
            resume = MayRun(entry);
        }
        break;
    }
    if (resume) {
        // Cleared before resuming, because the routine records its next wait while it runs.
        p.wait = Routine::Wait::None;
        h.resume();
    }
    return h.done();
}

void RoutineRunner::Tick(bool endOfFrame, float deltaTime, float unscaledDeltaTime) {
    if (m_entries.empty()) return;
    ++m_depth;
    // Routines started during the pass have already run to their first wait; they are
    // appended and not visited until the next pass.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_entries[i].stopped) continue;
        // An inactive owner ends the routine for good; reactivating the owner later does not bring
        // it back.
        if (!MayRun(i)) {
            m_entries[i].stopped = true;
            continue;
        }
        if (Advance(i, m_entries[i].handle, endOfFrame, deltaTime, unscaledDeltaTime))
            m_entries[i].stopped = true;
    }
    --m_depth;
    Compact();
}

void RoutineRunner::Compact() {
    if (m_depth > 0) return;
    // Kept entries slide down in order: with the middle one of three stopped, the third moves to
    // index 1 and the size becomes 2.
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].stopped) {
            DestroyChain(m_entries[i].handle);
        } else {
            m_entries[out++] = m_entries[i];
        }
    }
    m_entries.resize(out);
}

} // namespace eng
