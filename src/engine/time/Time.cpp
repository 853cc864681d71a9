#include "engine/time/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(float realDelta) {
    ++s_nFrameCount;
    s_fUnscaledDeltaTime = std::clamp(realDelta, 0.0f, s_fMaximumDeltaTime);
    s_fDeltaTime = s_fUnscaledDeltaTime * s_fTimeScale;
    s_dTime += s_fDeltaTime;
    s_dUnscaledTime += s_fUnscaledDeltaTime;
}

void Time::Reset() {
    s_fTimeScale = 1;
    s_fDeltaTime = s_fUnscaledDeltaTime = 0;
    s_dTime = s_dUnscaledTime = 0;
    s_nFrameCount = 0;
    s_nTargetFrameRate = 60;
    s_fMaximumDeltaTime = 1.0f / 3.0f;
}

} // namespace eng
