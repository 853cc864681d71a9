/*
 * Derives the fixed frame length, falling back to 60 a second for a rate of zero or less, and
 * advances the frame count and clock together.
 */
#include "app/replay/ReplaySession.h"

#include "engine/time/Time.h"

namespace kestrova {

float ReplaySession::FrameStep() const {
    const int rate = eng::Time::targetFrameRate();
    return 1.0f / float(rate > 0 ? rate : 60);
}

void ReplaySession::AfterStep(float a_fStep) {
    ++m_nFrame;
    if (m_oClock) m_oClock->Advance(a_fStep);
}

} // namespace kestrova
