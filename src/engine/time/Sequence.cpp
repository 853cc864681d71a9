/*
 * Builds a timeline by appending steps with fixed start times to a sequence's record in the tween
 * system. Two cursors in the record steer the layout: duration is where the next appended part
 * starts, and lastStart is where a joined part starts. Calls on a dead or already started sequence
 * change nothing.
 */
#include "engine/time/Sequence.h"

#include "engine/time/TweenSystem.h"

#include <algorithm>

namespace eng {

Sequence Sequence::Create() {
    TweenSystem* sys = TweenSystem::Current();
    if (!sys) return {};
    const std::uint32_t slot = sys->Make(TweenSystem::Kind::Sequence);
    return Sequence(slot, sys->m_records[slot].serial);
}

Sequence& Sequence::Add(Tween tween, bool join) {
    TweenSystem* sys = TweenSystem::Current();
    TweenSystem::Record* seq = TweenSystem::Live(*this);
    TweenSystem::Record* part = TweenSystem::Live(tween);
    if (!seq || !part || part == seq) return *this;
    // Only a sequence that has not begun takes parts, and only a tween that has not begun
    // and belongs to no other sequence (nor is this sequence's own parent) can be one.
    const bool seqOpen = !seq->started;
    bool partFree = part->parent == TweenSystem::kNone && !part->started && part->elapsed == 0;
    for (std::uint32_t p = seq->parent; partFree && p != TweenSystem::kNone; p = sys->m_records[p].parent)
        partFree = p != tween.m_slot;
    if (!seqOpen || !partFree) return *this;

    // Append A of 0.25 s, join B with delay 0.1 and duration 0.3, then append C: A and B start at
    // 0, the duration grows to 0.4, and C starts there. The part's delay and duration are read
    // here, so they must be set before it is added.
    const float start = join ? seq->lastStart : seq->duration;
    part->parent = m_slot;
    seq->steps.push_back({start, tween.m_slot, {}, false});
    seq->lastStart = start;
    seq->duration = std::max(seq->duration, start + part->delay + part->duration);
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    return Add(tween, false);
}

Sequence& Sequence::Join(Tween tween) {
    return Add(tween, true);
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenSystem::Record* seq = TweenSystem::Live(*this);
    if (!seq || seq->started) return *this;
    // The pause counts as a part, so a tween joined after it starts together with the pause, not
    // at its end.
    seq->lastStart = seq->duration;
    seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenSystem::Record* seq = TweenSystem::Live(*this);
    if (!seq || seq->started) return *this;
    // A callback takes no time; a tween joined after it starts at the same moment.
    seq->lastStart = seq->duration;
    seq->steps.push_back({seq->duration, TweenSystem::kNone, std::move(callback), false});
    return *this;
}

} // namespace eng
