#pragma once
// A timeline of tweens, pauses and callbacks played as one tween:
//
//   eng::Sequence::Create()
//       .AppendInterval(0.25f)
//       .Append(eng::Tween::LocalScale(shot, {1.25f, 1.25f, 1}, 0.25f).SetEase(eng::Ease::OutBack))
//       .AppendInterval(0.25f)
//       .AppendCallback([this] { OnDone(); })
//       .SetUnscaled();
//
// Build it in the frame it was made in (before it begins); parts added later, and
// tweens that have begun or already belong to a sequence, are ignored. Each appended tween stops running on
// its own and plays at its place in the timeline on the sequence's clock; its start value is read when its
// part begins, so consecutive tweens of one property chain smoothly. Within one frame parts run in timeline
// order. A sequence ends quietly once any object it animates (or is linked to) is gone, since its remaining
// parts and callbacks belong to those objects.
#include "engine/time/Tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;
    // An empty, active sequence (none when no engine runs).
    static Sequence Create();

    // Plays the tween after everything before it.
    Sequence& Append(Tween tween);
    // Plays the tween at the start of the previous part, alongside it.
    Sequence& Join(Tween tween);
    // Waits before the next part.
    Sequence& AppendInterval(float seconds);
    // Calls the callback once the parts before it have played. The callback may kill
    // the sequence; no later part runs then.
    Sequence& AppendCallback(std::function<void()> callback);

    // The options of a tween (no easing: each part has its own).
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUnscaled(bool unscaled = true) {
        Tween::SetUnscaled(unscaled);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& LinkTo(Object* object) {
        Tween::LinkTo(object);
        return *this;
    }

private:
    using Tween::SetEase;
    Sequence(std::uint32_t slot, std::uint32_t serial) : Tween(slot, serial) {}
    Sequence& Add(Tween tween, bool join);
};

} // namespace eng
