#pragma once
// Tweens: a value of an engine object driven from where it is to an end value over a
// duration, shaped by an easing curve, on game time (stands still at time scale 0) or
// on real time.
//
//   eng::Tween::LocalScale(root, {1, 1, 1}, 0.35f).SetEase(eng::Ease::OutBack)
//       .SetUnscaled().OnComplete([this] { OnShown(); });
//
// A Tween is a small handle to a tween run by the engine's TweenSystem; copying it
// copies the handle. Once the tween has finished or been killed the handle reads as
// inactive and every call on it does nothing, so a handle can be kept and killed
// without checks.
//
// Timing: a tween begins at the first frame after the one it was made in (like a
// routine's wait, the frame it was made in never counts). Its start value is read when
// it begins, after its delay, so setting the start value just after making the tween
// works. A tween made from a tween's callback begins next frame.
//
// Targets are held weakly: a tween whose target (or linked object) is gone ends
// quietly, without its completion callback.
#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Easing.h"

#include <cstdint>
#include <functional>

namespace eng {

class Transform;
class RectTransform;
class TweenSystem;

// What a tween interpolates: up to four floats (a float, Vec2, Vec3 or Color).
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

inline TweenValue ToTweenValue(float f) {
    return {{f, 0, 0, 0}};
}
inline TweenValue ToTweenValue(Vec2 o) {
    return {{o.x, o.y, 0, 0}};
}
inline TweenValue ToTweenValue(Vec3 o) {
    return {{o.x, o.y, o.z, 0}};
}
inline TweenValue ToTweenValue(Color o) {
    return {{o.r, o.g, o.b, o.a}};
}
inline Vec2 ToVec2(const TweenValue& o) {
    return {o.v[0], o.v[1]};
}
inline Vec3 ToVec3(const TweenValue& o) {
    return {o.v[0], o.v[1], o.v[2]};
}
inline Color ToColor(const TweenValue& o) {
    return {o.v[0], o.v[1], o.v[2], o.v[3]};
}

class Tween {
public:
    // Reads and writes one property of the target; the target is passed back as given.
    using Getter = TweenValue (*)(Object*);
    using Setter = void (*)(Object*, const TweenValue&);

    // A handle to no tween.
    Tween() = default;

    // --- making tweens (each returns an active tween, or none when no engine runs or
    // the target is null)
    // World position.
    static Tween Move(Transform* target, Vec3 end, float duration);
    static Tween LocalMove(Transform* target, Vec3 end, float duration);
    static Tween LocalScale(Transform* target, Vec3 end, float duration);
    static Tween AnchoredPosition(RectTransform* target, Vec2 end, float duration);
    // The colour of any component offering `Color color() const` and `void SetColor(Color)`.
    template <typename T>
    static Tween Colour(T* target, Color end, float duration) {
        return Property(
            target, ToTweenValue(end), duration,
            [](Object* o) { return ToTweenValue(static_cast<T*>(o)->color()); },
            [](Object* o, const TweenValue& v) { static_cast<T*>(o)->SetColor(ToColor(v)); });
    }
    // Any float through a getter and a setter. It has no target; LinkTo an object whose
    // lifetime the accessors depend on.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    // Any property of an engine object (the building block of the tweens above).
    static Tween Property(Object* target, TweenValue end, float duration, Getter getter, Setter setter);

    // --- options (set them before the tween begins; a tween inside a sequence takes its
    // clock and time mode from the sequence)
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Runs on real time, so it plays while game time is stopped.
    Tween& SetUnscaled(bool unscaled = true);
    // Called once when the tween reaches its end (or is killed with completion). The
    // callback may kill or make tweens, this one included.
    Tween& OnComplete(std::function<void()> callback);
    // Binds the tween's lifetime to an object besides its target: once that object is
    // gone the tween ends quietly; KillTweensOf that object kills it.
    Tween& LinkTo(Object* object);

    // True until the tween has finished or been killed (for a tween inside a sequence:
    // until it has played its part or the sequence has ended).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Stops the tween at once. With complete it first jumps to its end value and calls
    // its completion callback (for a sequence: every remaining part in order, then the
    // sequence's own). Killing an inactive tween does nothing; a tween inside a sequence
    // is controlled by its sequence and is not killed on its own. Safe from any callback.
    void Kill(bool complete = false);

    friend bool operator==(const Tween& a, const Tween& b) {
        return a.m_slot == b.m_slot && a.m_serial == b.m_serial;
    }

protected:
    friend class TweenSystem;
    friend class Sequence;
    Tween(std::uint32_t slot, std::uint32_t serial) : m_slot(slot), m_serial(serial) {}
    std::uint32_t m_slot = 0;
    std::uint32_t m_serial = 0; // 0: none
};

} // namespace eng
