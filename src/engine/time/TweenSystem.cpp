#include "engine/time/TweenSystem.h"

#include "engine/time/Time.h"

namespace eng {
namespace {
// Clock comparisons allow this much, so that 9 frames of 1/60 s end a 0.15 s tween
// despite rounding.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->tweens() : nullptr;
}

std::uint32_t TweenSystem::Make(Kind a_eKind) {
    std::uint32_t slot;
    if (!m_oFree.empty()) {
        slot = m_oFree.back();
        m_oFree.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_oRecords.size());
        m_oRecords.emplace_back();
    }
    Record& r = m_oRecords[slot];
    r.serial = s_nNextSerial++;
    if (s_nNextSerial == 0) s_nNextSerial = 1;
    r.kind = a_eKind;
    r.alive = true;
    r.createdFrame = Time::frameCount();
    m_oRunning.push_back({slot, r.serial});
    return slot;
}

TweenSystem::Record* TweenSystem::Find(std::uint32_t a_nSlot, std::uint32_t a_nSerial) {
    if (a_nSerial == 0 || a_nSlot >= m_oRecords.size()) return nullptr;
    Record& r = m_oRecords[a_nSlot];
    return r.serial == a_nSerial ? &r : nullptr;
}

const TweenSystem::Record* TweenSystem::Find(std::uint32_t a_nSlot, std::uint32_t a_nSerial) const {
    return const_cast<TweenSystem*>(this)->Find(a_nSlot, a_nSerial);
}

TweenSystem::Record* TweenSystem::Live(const Tween& a_oTween) {
    TweenSystem* sys = Current();
    Record* r = sys ? sys->Find(a_oTween.m_nSlot, a_oTween.m_nSerial) : nullptr;
    return r && r->alive ? r : nullptr;
}

bool TweenSystem::IsActive(const Record& a_oRecord) const {
    for (const Record* r = &a_oRecord;; r = &m_oRecords[r->parent]) {
        if (!r->alive) return false;
        if (r->parent == kNone) return true;
    }
}

bool TweenSystem::TargetsAlive(const Record& a_oRecord) const {
    if (a_oRecord.target && !Object::FindById(a_oRecord.target)) return false;
    if (a_oRecord.link && !Object::FindById(a_oRecord.link)) return false;
    for (const Step& s : a_oRecord.steps) {
        if (s.child != kNone && !TargetsAlive(m_oRecords[s.child])) return false;
    }
    return true;
}

bool TweenSystem::RefersTo(const Record& a_oRecord, InstanceId a_nId) const {
    if (a_oRecord.target == a_nId || a_oRecord.link == a_nId) return true;
    for (const Step& s : a_oRecord.steps) {
        if (s.child != kNone && RefersTo(m_oRecords[s.child], a_nId)) return true;
    }
    return false;
}

void TweenSystem::ReadStart(Record& a_oRecord) {
    a_oRecord.started = true;
    if (a_oRecord.kind == Kind::Custom) {
        a_oRecord.from.v[0] = a_oRecord.customGet ? a_oRecord.customGet() : 0.0f;
    } else if (Object* o = Object::FindById(a_oRecord.target)) {
        a_oRecord.from = a_oRecord.get(o);
    }
}

void TweenSystem::Apply(Record& a_oRecord, float a_fProgress) {
    const float e = EaseFunctionOf(a_oRecord.ease)(a_fProgress);
    TweenValue v = a_oRecord.to; // the end value exactly at the end
    if (e != 1) {
        for (int i = 0; i < 4; ++i)
            v.v[i] = Lerp(a_oRecord.from.v[i], a_oRecord.to.v[i], e);
    }
    if (a_oRecord.kind == Kind::Custom) {
        if (a_oRecord.customSet) a_oRecord.customSet(v.v[0]);
    } else if (Object* o = Object::FindById(a_oRecord.target)) {
        a_oRecord.set(o, v);
    }
}

bool TweenSystem::Advance(std::uint32_t a_nSlot, double a_dTime) {
    Record& r = m_oRecords[a_nSlot];
    if (r.kind == Kind::Sequence) r.started = true; // no more parts can be added
    double local = a_dTime - r.delay;
    if (local < -kTimeEpsilon) return false;
    if (local < 0) local = 0;

    if (r.kind != Kind::Sequence) {
        if (!r.started) ReadStart(r);
        const bool end = r.duration <= 0 || local + kTimeEpsilon >= r.duration;
        Apply(r, end ? 1.0f : static_cast<float>(local / r.duration));
        return end;
    }

    // Parts are in timeline order. Every callback may kill this sequence (or one that
    // plays it), so its state is checked after each.
    bool allDone = true;
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        Step& s = r.steps[k];
        if (s.done) continue;
        if (local + kTimeEpsilon < s.start) {
            allDone = false;
            continue;
        }
        if (s.child == kNone) {
            s.done = true;
            if (s.callback) s.callback();
        } else {
            const bool childDone = Advance(s.child, local - s.start);
            if (!IsActive(r)) return false;
            if (!childDone) {
                allDone = false;
                continue;
            }
            s.done = true;
            Record& c = m_oRecords[s.child];
            c.alive = false;
            if (c.onComplete) c.onComplete();
        }
        if (!IsActive(r)) return false;
    }
    return allDone && local + kTimeEpsilon >= r.duration;
}

void TweenSystem::Complete(std::uint32_t a_nSlot) {
    Record& r = m_oRecords[a_nSlot];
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

void TweenSystem::KillRecord(std::uint32_t a_nSlot, bool a_bComplete) {
    Record& r = m_oRecords[a_nSlot];
    if (!r.alive || r.parent != kNone) return;
    if (a_bComplete && TargetsAlive(r)) {
        Complete(a_nSlot);
    } else {
        r.alive = false;
    }
}

void TweenSystem::PostUpdate() {
    if (m_oRunning.empty()) return;
    const std::int64_t frame = Time::frameCount();
    const float dt = Time::deltaTime();
    const float udt = Time::unscaledDeltaTime();
    // Records are only freed here, after the pass, so references stay valid while
    // callbacks kill and make tweens; tweens made during the pass are appended and wait
    // a frame.
    const std::size_t count = m_oRunning.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Running e = m_oRunning[i];
        Record& r = m_oRecords[e.slot];
        if (r.serial != e.serial || !r.alive || r.parent != kNone) continue;
        if (r.createdFrame == frame) continue;
        if (!TargetsAlive(r)) {
            r.alive = false;
            continue;
        }
        r.elapsed += r.unscaled ? udt : dt;
        if (Advance(e.slot, r.elapsed) && r.alive) {
            r.alive = false;
            if (r.onComplete) r.onComplete();
        }
    }
    Compact();
}

void TweenSystem::Free(std::uint32_t a_nSlot) {
    Record& r = m_oRecords[a_nSlot];
    for (const Step& s : r.steps) {
        if (s.child != kNone) Free(s.child);
    }
    std::vector<Step> steps = std::move(r.steps);
    steps.clear(); // keeps its capacity for the slot's next use
    r = Record{};
    r.steps = std::move(steps);
    m_oFree.push_back(a_nSlot);
}

void TweenSystem::Compact() {
    std::size_t out = 0;
    // By index: freeing a callback may, through what it captured, make a new tween.
    for (std::size_t i = 0; i < m_oRunning.size(); ++i) {
        const Running e = m_oRunning[i];
        Record& r = m_oRecords[e.slot];
        if (r.serial != e.serial || r.parent != kNone) continue; // freed, or played by a sequence
        if (!r.alive) {
            Free(e.slot);
            continue;
        }
        m_oRunning[out++] = e;
    }
    m_oRunning.resize(out);
}

void TweenSystem::KillAll(bool a_bComplete) {
    const std::size_t count = m_oRunning.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Running e = m_oRunning[i];
        if (Find(e.slot, e.serial)) KillRecord(e.slot, a_bComplete);
    }
}

int TweenSystem::KillTweensOf(const Object* a_pObject, bool a_bComplete) {
    if (!a_pObject) return 0;
    const InstanceId id = a_pObject->GetInstanceID();
    int killed = 0;
    const std::size_t count = m_oRunning.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Running e = m_oRunning[i];
        Record* r = Find(e.slot, e.serial);
        if (!r || !r->alive || r->parent != kNone || !RefersTo(*r, id)) continue;
        KillRecord(e.slot, a_bComplete);
        ++killed;
    }
    return killed;
}

std::size_t TweenSystem::ActiveCount() const {
    std::size_t n = 0;
    for (const Running& e : m_oRunning) {
        const Record* r = Find(e.slot, e.serial);
        if (r && r->alive && r->parent == kNone) ++n;
    }
    return n;
}

void TweenSystem::OnQuit() {
    KillAll(false);
}

} // namespace eng
