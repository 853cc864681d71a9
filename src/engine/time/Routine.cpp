#include "engine/time/Routine.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <exception>

namespace eng {
namespace {
// Waits end once the remaining time is within this of zero, so that 9 frames of 1/60 s
// end a 0.15 s wait despite rounding.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("routine ended by an exception: {}", e.what()));
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void Routine::promise_type::SetWait(Wait a_eWait, double a_dRemaining) {
    wait = a_eWait;
    remaining = a_dRemaining;
    waitFrame = Time::frameCount();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_oHandle) m_oHandle.destroy();
        m_oHandle = o.m_oHandle;
        o.m_oHandle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_oHandle) m_oHandle.destroy();
}

bool Routine::await_suspend(Handle a_oParent) {
    m_oHandle.resume();
    if (m_oHandle.done()) return false; // finished at once: the parent goes on
    a_oParent.promise().wait = Wait::Child;
    a_oParent.promise().child = Release();
    return true;
}

RoutineRunner::~RoutineRunner() {
    Clear();
}

namespace {
// Frees a routine and the chain of children it waits on.
void DestroyChain(Routine::Handle h) {
    while (h) {
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}
} // namespace

void RoutineRunner::Clear() {
    for (auto& e : m_oEntries)
        DestroyChain(e.handle);
    m_oEntries.clear();
}

RoutineId RoutineRunner::Start(Component* a_pOwner, Routine a_oRoutine) {
    Routine::Handle h = a_oRoutine.Release();
    if (!h) return 0;
    RoutineId id = m_nNextId++;
    // Listed before its first step, so that a stop asked during that step holds it at
    // its first wait.
    m_oEntries.push_back({id, a_pOwner ? a_pOwner->GetInstanceID() : 0, h, false});
    const std::size_t index = m_oEntries.size() - 1;
    ++m_nDepth;
    h.resume();
    --m_nDepth;
    if (h.done()) m_oEntries[index].stopped = true;
    Compact();
    return id;
}

void RoutineRunner::Stop(RoutineId a_nId) {
    for (auto& e : m_oEntries) {
        if (e.id == a_nId) e.stopped = true;
    }
}

void RoutineRunner::StopAll(const Component* a_pOwner) {
    for (auto& e : m_oEntries) {
        if (e.ownerId == a_pOwner->GetInstanceID()) e.stopped = true;
    }
}

std::size_t RoutineRunner::Count() const {
    std::size_t n = 0;
    for (const auto& e : m_oEntries)
        n += e.stopped ? 0 : 1;
    return n;
}

bool RoutineRunner::MayRun(std::size_t a_nEntry) const {
    const Entry& e = m_oEntries[a_nEntry];
    if (e.stopped) return false;
    if (!e.ownerId) return true;
    auto* owner = static_cast<Component*>(Object::FindById(e.ownerId));
    return owner && !owner->IsBeingDestroyed() && owner->gameObject()->activeInHierarchy();
}

bool RoutineRunner::Advance(std::size_t a_nEntry, Routine::Handle h, bool a_bEndOfFrame, float a_fDt,
                            float a_fUdt) {
    auto& p = h.promise();
    bool resume = false;
    const bool laterFrame = Time::frameCount() > p.waitFrame;
    switch (p.wait) {
    case Routine::Wait::None:
        resume = !a_bEndOfFrame;
        break;
    case Routine::Wait::NextFrame:
        resume = !a_bEndOfFrame && laterFrame;
        break;
    case Routine::Wait::EndOfFrame:
        resume = a_bEndOfFrame;
        break;
    case Routine::Wait::GameTime:
    case Routine::Wait::RealTime:
        if (!a_bEndOfFrame && laterFrame) {
            p.remaining -= p.wait == Routine::Wait::GameTime ? a_fDt : a_fUdt;
            resume = p.remaining <= kTimeEpsilon;
        }
        break;
    case Routine::Wait::Child:
        if (Advance(a_nEntry, p.child, a_bEndOfFrame, a_fDt, a_fUdt)) {
            p.child.destroy();
            p.child = {};
            // The child may have stopped the routine or ended its owner; the parent then
            // stays where it waits.
            resume = MayRun(a_nEntry);
        }
        break;
    }
    if (resume) {
        p.wait = Routine::Wait::None;
        h.resume();
    }
    return h.done();
}

void RoutineRunner::Tick(bool a_bEndOfFrame, float a_fDeltaTime, float a_fUnscaledDeltaTime) {
    if (m_oEntries.empty()) return;
    ++m_nDepth;
    // Routines started during the pass have already run to their first wait; they are
    // appended and not visited until the next pass.
    const std::size_t count = m_oEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_oEntries[i].stopped) continue;
        if (!MayRun(i)) {
            m_oEntries[i].stopped = true;
            continue;
        }
        if (Advance(i, m_oEntries[i].handle, a_bEndOfFrame, a_fDeltaTime, a_fUnscaledDeltaTime))
            m_oEntries[i].stopped = true;
    }
    --m_nDepth;
    Compact();
}

void RoutineRunner::Compact() {
    if (m_nDepth > 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_oEntries.size(); ++i) {
        if (m_oEntries[i].stopped) {
            DestroyChain(m_oEntries[i].handle);
        } else {
            m_oEntries[out++] = m_oEntries[i];
        }
    }
    m_oEntries.resize(out);
}

} // namespace eng
