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

inline TweenValue ToTweenValue(float a_f) {
    return {{a_f, 0, 0, 0}};
}
inline TweenValue ToTweenValue(Vec2 a_o) {
    return {{a_o.x, a_o.y, 0, 0}};
}
inline TweenValue ToTweenValue(Vec3 a_o) {
    return {{a_o.x, a_o.y, a_o.z, 0}};
}
inline TweenValue ToTweenValue(Color a_o) {
    return {{a_o.r, a_o.g, a_o.b, a_o.a}};
}
inline Vec2 ToVec2(const TweenValue& a_o) {
    return {a_o.v[0], a_o.v[1]};
}
inline Vec3 ToVec3(const TweenValue& a_o) {
    return {a_o.v[0], a_o.v[1], a_o.v[2]};
}
inline Color ToColor(const TweenValue& a_o) {
    return {a_o.v[0], a_o.v[1], a_o.v[2], a_o.v[3]};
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
    static Tween Move(Transform* a_pTarget, Vec3 a_oEnd, float a_fDuration);
    static Tween LocalMove(Transform* a_pTarget, Vec3 a_oEnd, float a_fDuration);
    static Tween LocalScale(Transform* a_pTarget, Vec3 a_oEnd, float a_fDuration);
    static Tween AnchoredPosition(RectTransform* a_pTarget, Vec2 a_oEnd, float a_fDuration);
    // The colour of any component offering `Color color() const` and `void SetColor(Color)`.
    template <typename T>
    static Tween Colour(T* a_pTarget, Color a_oEnd, float a_fDuration) {
        return Property(
            a_pTarget, ToTweenValue(a_oEnd), a_fDuration,
            [](Object* o) { return ToTweenValue(static_cast<T*>(o)->color()); },
            [](Object* o, const TweenValue& v) { static_cast<T*>(o)->SetColor(ToColor(v)); });
    }
    // Any float through a getter and a setter. It has no target; LinkTo an object whose
    // lifetime the accessors depend on.
    static Tween To(std::function<float()> a_oGetter, std::function<void(float)> a_oSetter, float a_fEnd,
                    float a_fDuration);
    // Any property of an engine object (the building block of the tweens above).
    static Tween Property(Object* a_pTarget, TweenValue a_oEnd, float a_fDuration, Getter a_pGetter,
                          Setter a_pSetter);

    // --- options (set them before the tween begins; a tween inside a sequence takes its
    // clock and time mode from the sequence)
    Tween& SetDelay(float a_fSeconds);
    Tween& SetEase(Ease a_eEase);
    // Runs on real time, so it plays while game time is stopped.
    Tween& SetUnscaled(bool a_bUnscaled = true);
    // Called once when the tween reaches its end (or is killed with completion). The
    // callback may kill or make tweens, this one included.
    Tween& OnComplete(std::function<void()> a_oCallback);
    // Binds the tween's lifetime to an object besides its target: once that object is
    // gone the tween ends quietly; KillTweensOf that object kills it.
    Tween& LinkTo(Object* a_pObject);

    // True until the tween has finished or been killed (for a tween inside a sequence:
    // until it has played its part or the sequence has ended).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Stops the tween at once. With a_bComplete it first jumps to its end value and calls
    // its completion callback (for a sequence: every remaining part in order, then the
    // sequence's own). Killing an inactive tween does nothing; a tween inside a sequence
    // is controlled by its sequence and is not killed on its own. Safe from any callback.
    void Kill(bool a_bComplete = false);

    friend bool operator==(const Tween& a, const Tween& b) {
        return a.m_nSlot == b.m_nSlot && a.m_nSerial == b.m_nSerial;
    }

protected:
    friend class TweenSystem;
    friend class Sequence;
    Tween(std::uint32_t a_nSlot, std::uint32_t a_nSerial) : m_nSlot(a_nSlot), m_nSerial(a_nSerial) {}
    std::uint32_t m_nSlot = 0;
    std::uint32_t m_nSerial = 0; // 0: none
};

} // namespace eng
