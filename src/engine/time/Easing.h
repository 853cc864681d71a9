#pragma once
// Easing curves: pure functions from normalised time (0..1) to progress. Every curve
// returns exactly 0 at or below 0 and exactly 1 at or above 1, so a finished tween lands
// on its end value. The back curves overshoot (out-back above 1 near the end, in-back
// below 0 near the start).
namespace eng {

enum class Ease {
    Linear,
    OutQuad,
    OutBack,
    InBack,
    OutExpo,
    InExpo,
    Count,
    Default = OutQuad, // what a tween uses unless told otherwise
};

using EaseFunction = float (*)(float);

// The curve for an ease; an out-of-range value reads as Linear.
EaseFunction EaseFunctionOf(Ease ease);

inline float Evaluate(Ease ease, float time) {
    return EaseFunctionOf(ease)(time);
}

} // namespace eng
