#include "engine/time/Sequence.h"

#include "engine/time/TweenSystem.h"

#include <algorithm>

namespace eng {

Sequence Sequence::Create() {
    TweenSystem* sys = TweenSystem::Current();
    if (!sys) return {};
    const std::uint32_t slot = sys->Make(TweenSystem::Kind::Sequence);
    return Sequence(slot, sys->m_oRecords[slot].serial);
}

Sequence& Sequence::Add(Tween a_oTween, bool a_bJoin) {
    TweenSystem* sys = TweenSystem::Current();
    TweenSystem::Record* seq = TweenSystem::Live(*this);
    TweenSystem::Record* part = TweenSystem::Live(a_oTween);
    if (!seq || !part || part == seq) return *this;
    // Only a sequence that has not begun takes parts, and only a tween that has not begun
    // and belongs to no other sequence (nor is this sequence's own parent) can be one.
    const bool seqOpen = !seq->started;
    bool partFree = part->parent == TweenSystem::kNone && !part->started && part->elapsed == 0;
    for (std::uint32_t p = seq->parent; partFree && p != TweenSystem::kNone; p = sys->m_oRecords[p].parent)
        partFree = p != a_oTween.m_nSlot;
    if (!seqOpen || !partFree) return *this;

    const float start = a_bJoin ? seq->lastStart : seq->duration;
    part->parent = m_nSlot;
    seq->steps.push_back({start, a_oTween.m_nSlot, {}, false});
    seq->lastStart = start;
    seq->duration = std::max(seq->duration, start + part->delay + part->duration);
    return *this;
}

Sequence& Sequence::Append(Tween a_oTween) {
    return Add(a_oTween, false);
}

Sequence& Sequence::Join(Tween a_oTween) {
    return Add(a_oTween, true);
}

Sequence& Sequence::AppendInterval(float a_fSeconds) {
    TweenSystem::Record* seq = TweenSystem::Live(*this);
    if (!seq || seq->started) return *this;
    seq->lastStart = seq->duration;
    seq->duration += std::max(0.0f, a_fSeconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> a_oCallback) {
    TweenSystem::Record* seq = TweenSystem::Live(*this);
    if (!seq || seq->started) return *this;
    seq->lastStart = seq->duration;
    seq->steps.push_back({seq->duration, TweenSystem::kNone, std::move(a_oCallback), false});
    return *this;
}

} // namespace eng
