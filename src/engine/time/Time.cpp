/*
 * Advances the shared static clocks once per frame and restores their starting values.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(float realDelta) {
    ++s_frameCount;
    // The cap comes before the scale: a 2 s stall at scale 0.5 gives 1/3 s unscaled and 1/6 s of
    // game time.
    s_unscaledDeltaTime = std::clamp(realDelta, 0.0f, s_maximumDeltaTime);
    s_deltaTime = s_unscaledDeltaTime * s_timeScale;
    s_time += s_deltaTime;
    s_unscaledTime += s_unscaledDeltaTime;
}

void Time::Reset() {
    s_timeScale = 1;
    s_deltaTime = s_unscaledDeltaTime = 0;
    s_time = s_unscaledTime = 0;
    s_frameCount = 0;
    s_targetFrameRate = 60;
    s_maximumDeltaTime = 1.0f / 3.0f;
}

} // namespace eng
