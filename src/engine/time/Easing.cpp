#include "engine/time/Easing.h"

#include <cmath>

namespace eng {
namespace {

// The usual back overshoot (about 10 %).
constexpr float kBack = 1.70158f;

float Linear(float t) {
    return t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float OutBack(float t) {
    const float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutExpo(float t) {
    return 1 - std::exp2(-10 * t);
}
float InExpo(float t) {
    return std::exp2(10 * t - 10);
}

// Pins the end points, which the raw formulas only approach (the exponentials) or hit
// within rounding (the back curves).
template <float (*F)(float)>
float Clamped(float t) {
    if (!(t > 0)) return 0; // also maps NaN to the start
    if (t >= 1) return 1;
    return F(t);
}

constexpr EaseFunction kTable[] = {
    Clamped<Linear>, Clamped<OutQuad>, Clamped<OutBack>, Clamped<InBack>, Clamped<OutExpo>, Clamped<InExpo>,
};
static_assert(sizeof(kTable) / sizeof(kTable[0]) == static_cast<int>(Ease::Count));

} // namespace

EaseFunction EaseFunctionOf(Ease ease) {
    const int i = static_cast<int>(ease);
    return i >= 0 && i < static_cast<int>(Ease::Count) ? kTable[i] : kTable[0];
}

} // namespace eng
