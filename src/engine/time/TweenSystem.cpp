/*
 * Keeps tweens and sequences as records in reusable slots and plays them once a frame. Make fills
 * a slot and lists it in m_running; PostUpdate adds the frame's step to each top-level record's
 * elapsed time, and Advance turns that time into values, recursing into the parts of a sequence.
 * Callbacks may make or kill tweens at nearly any point, so killing only clears alive, and slots
 * are emptied by Compact once the pass is over. A slot number means nothing without its serial,
 * which tells a current record from an earlier user of the slot.
 */
#include "engine/time/TweenSystem.h"

#include "engine/time/Time.h"

namespace eng {
TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->tweens() : nullptr;
}

std::uint32_t TweenSystem::Make(Kind kind) {
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_records.size());
        m_records.emplace_back();
    }
    Record& r = m_records[slot];
    r.serial = s_nextSerial++;
    // Serial 0 marks a free slot, so the counter skips it when it wraps past 0xffffffff.
    if (s_nextSerial == 0) s_nextSerial = 1;
    r.kind = kind;
    r.alive = true;
    r.createdFrame = Time::frameCount();
    // Tweens later put in a sequence are listed here too; the passes skip them by their parent,
    // and Compact drops the entry.
    m_running.push_back({slot, r.serial});
    return slot;
}

TweenSystem::Record* TweenSystem::Find(std::uint32_t slot, std::uint32_t serial) {
    // Free slots hold serial 0, so an empty handle would otherwise match one of them.
    if (serial == 0 || slot >= m_records.size()) return nullptr;
    Record& r = m_records[slot];
    return r.serial == serial ? &r : nullptr;
}

const TweenSystem::Record* TweenSystem::Find(std::uint32_t slot, std::uint32_t serial) const {
    return const_cast<TweenSystem*>(this)->Find(slot, serial);
}

// Find also returns records that have ended but are not yet freed; this filters those out.
TweenSystem::Record* TweenSystem::Live(const Tween& tween) {
    TweenSystem* sys = Current();
    Record* r = sys ? sys->Find(tween.m_slot, tween.m_serial) : nullptr;
    return r && r->alive ? r : nullptr;
}

// Walks up the parents: a part counts as active only while it and every sequence above it are
// alive.
bool TweenSystem::IsActive(const Record& record) const {
    for (const Record* r = &record;; r = &m_records[r->parent]) {
        if (!r->alive) return false;
        if (r->parent == kNone) return true;
    }
}

// An id of 0 means none was set. One destroyed object anywhere in a sequence makes the whole
// sequence fail the test.
bool TweenSystem::TargetsAlive(const Record& record) const {
    if (record.target && !Object::FindById(record.target)) return false;
    if (record.link && !Object::FindById(record.link)) return false;
    for (const Step& s : record.steps) {
        if (s.child != kNone && !TargetsAlive(m_records[s.child])) return false;
    }
    return true;
}

bool TweenSystem::RefersTo(const Record& record, InstanceId id) const {
    if (record.target == id || record.link == id) return true;
    for (const Step& s : record.steps) {
        if (s.child != kNone && RefersTo(m_records[s.child], id)) return true;
    }
    return false;
}

// Runs when the delay is over, not when the tween is made, so the tween starts from the value its
// target has by then. Custom tweens use only the first component.
void TweenSystem::ReadStart(Record& record) {
    record.started = true;
    if (record.kind == Kind::Custom) {
        record.from.v[0] = record.customGet ? record.customGet() : 0.0f;
    } else if (Object* o = Object::FindById(record.target)) {
        record.from = record.get(o);
    }
}

void TweenSystem::Apply(Record& record, float progress) {
    const float e = EaseFunctionOf(record.ease)(progress);
    TweenValue v = record.to; // the end value exactly at the end
    // Skipping the interpolation at 1 avoids rounding. Otherwise, from 2 to 10 with e = 0.25 gives
    // 4.
    if (e != 1) {
        for (int i = 0; i < 4; ++i)
            v.v[i] = Lerp(record.from.v[i], record.to.v[i], e);
    }
    if (record.kind == Kind::Custom) {
        if (record.customSet) record.customSet(v.v[0]);
    } else if (Object* o = Object::FindById(record.target)) {
        record.set(o, v);
    }
}

// For a delay of 0.5 and a duration of 2, time 1.5 gives local 1 and progress 0.5; at 2.5 the end
// is reached and progress is exactly 1.
bool TweenSystem::Advance(std::uint32_t slot, double time) {
    Record& r = m_records[slot];
    if (r.kind == Kind::Sequence) r.started = true; // no more parts can be added
    double local = time - r.delay;
    if (local < -kTimeTolerance) return false;
    if (local < 0) local = 0;

    if (r.kind != Kind::Sequence) {
        if (!r.started) ReadStart(r);
        // Testing the duration first also keeps a zero length out of the division below.
        const bool end = r.duration <= 0 || local + kTimeTolerance >= r.duration;
        Apply(r, end ? 1.0f : static_cast<float>(local / r.duration));
        return end;
    }

    // Parts are in timeline order. Every callback may kill this sequence (or one that
    // plays it), so its state is checked after each.
    bool allDone = true;
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        Step& s = r.steps[k];
        if (s.done) continue;
        if (local + kTimeTolerance < s.start) {
            allDone = false;
            continue;
        }
        if (s.child == kNone) {
            // Marked before the call: if the callback completes this sequence, Complete skips the
            // step instead of running it twice.
            s.done = true;
            if (s.callback) s.callback();
        } else {
            // The child's clock starts at its place in the timeline: a part starting at 1 gets
            // 0.25 when local is 1.25.
            const bool childDone = Advance(s.child, local - s.start);
            // A setter or callback inside the child may have ended this sequence, so nothing more
            // of it may play.
            if (!IsActive(r)) return false;
            if (!childDone) {
                allDone = false;
                continue;
            }
            s.done = true;
            Record& c = m_records[s.child];
            c.alive = false;
            if (c.onComplete) c.onComplete();
        }
        if (!IsActive(r)) return false;
    }
    return allDone && local + kTimeTolerance >= r.duration;
}

// Runs whatever is left in timeline order without waiting for start times. Parts finish, and call
// their completions, before the sequence calls its own.
void TweenSystem::Complete(std::uint32_t slot) {
    Record& r = m_records[slot];
    if (!r.alive) return;
    r.alive = false; // first, so that a callback killing it again does nothing
    if (r.kind == Kind::Sequence) {
        r.started = true;
        for (std::size_t k = 0; k < r.steps.size(); ++k) {
            Step& s = r.steps[k];
            if (s.done) continue;
            s.done = true;
            if (s.child == kNone) {
                if (s.callback) s.callback();
            } else {
                Complete(s.child);
            }
        }
    } else {
        if (!r.started) ReadStart(r);
        Apply(r, 1);
    }
    if (r.onComplete) r.onComplete();
}

void TweenSystem::KillRecord(std::uint32_t slot, bool complete) {
    Record& r = m_records[slot];
    // A tween inside a sequence can't be stopped alone, only through its sequence.
    if (!r.alive || r.parent != kNone) return;
    // With a target or link destroyed there is nothing to jump to the end, so it just stops and
    // onComplete is not called.
    if (complete && TargetsAlive(r)) {
        Complete(slot);
    } else {
        r.alive = false;
    }
}

void TweenSystem::PostUpdate() {
    if (m_running.empty()) return;
    const std::int64_t frame = Time::frameCount();
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();
    // Records are only freed here, after the pass, so references stay valid while
    // callbacks kill and make tweens; tweens made during the pass are appended and wait
    // a frame.
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a callback that makes a tween can reallocate m_running.
        const Running e = m_running[i];
        Record& r = m_records[e.slot];
        if (r.serial != e.serial || !r.alive || r.parent != kNone) continue;
        // A tween made earlier this frame waits too, so it is not charged for a step that began
        // before it existed.
        if (r.createdFrame == frame) continue;
        if (!TargetsAlive(r)) {
            r.alive = false;
            continue;
        }
        r.elapsed += r.unscaled ? udt : dt;
        // A plain tween can report its end even though its setter killed it; the alive test keeps
        // onComplete from running then, or from running twice.
        if (Advance(e.slot, r.elapsed) && r.alive) {
            r.alive = false;
            if (r.onComplete) r.onComplete();
        }
    }
    Compact();
}

// Frees the parts along with their sequence. The slot joins m_free last, so a tween made while the
// old callbacks are destroyed can't take it half reset.
void TweenSystem::Free(std::uint32_t slot) {
    Record& r = m_records[slot];
    for (const Step& s : r.steps) {
        if (s.child != kNone) Free(s.child);
    }
    std::vector<Step> steps = std::move(r.steps);
    steps.clear(); // keeps its capacity for the slot's next use
    r = Record{};
    r.steps = std::move(steps);
    m_free.push_back(slot);
}

void TweenSystem::Compact() {
    std::size_t out = 0;
    // By index: freeing a callback may, through what it captured, make a new tween.
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        const Running e = m_running[i];
        Record& r = m_records[e.slot];
        if (r.serial != e.serial || r.parent != kNone) continue; // freed, or played by a sequence
        if (!r.alive) {
            Free(e.slot);
            continue;
        }
        // Survivors move down over the gaps, which keeps the order they were made in.
        m_running[out++] = e;
    }
    m_running.resize(out);
}

void TweenSystem::KillAll(bool complete) {
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Running e = m_running[i];
        if (Find(e.slot, e.serial)) KillRecord(e.slot, complete);
    }
}

// A sequence with several parts on the object is stopped as a whole and counts once. Tweens
// already ended by an earlier completion callback are not counted.
int TweenSystem::KillTweensOf(const Object* object, bool complete) {
    if (!object) return 0;
    const InstanceId id = object->GetInstanceID();
    int killed = 0;
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Running e = m_running[i];
        Record* r = Find(e.slot, e.serial);
        if (!r || !r->alive || r->parent != kNone || !RefersTo(*r, id)) continue;
        KillRecord(e.slot, complete);
        ++killed;
    }
    return killed;
}

// Entries stay listed until the next Compact, so stopped ones have to be filtered out here.
std::size_t TweenSystem::ActiveCount() const {
    std::size_t n = 0;
    for (const Running& e : m_running) {
        const Record* r = Find(e.slot, e.serial);
        if (r && r->alive && r->parent == kNone) ++n;
    }
    return n;
}

void TweenSystem::OnQuit() {
    KillAll(false);
}

} // namespace eng
