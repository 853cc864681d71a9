#pragma once
// Frame time of the running engine. Game time (deltaTime, time) is real time scaled by
// timeScale; at scale 0 it stands still while unscaled time goes on. Both frame steps are
// capped at maximumDeltaTime so that a stall never moves the game by a huge step.
#include <cstdint>

namespace eng {

class Time {
public:
    static float timeScale() { return s_fTimeScale; }
    static void SetTimeScale(float scale) { s_fTimeScale = scale < 0 ? 0 : scale; }
    static float deltaTime() { return s_fDeltaTime; }
    static float unscaledDeltaTime() { return s_fUnscaledDeltaTime; }
    static double time() { return s_dTime; }
    static double unscaledTime() { return s_dUnscaledTime; }
    static std::int64_t frameCount() { return s_nFrameCount; }
    static int targetFrameRate() { return s_nTargetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_nTargetFrameRate = rate; }
    static float maximumDeltaTime() { return s_fMaximumDeltaTime; }
    static void SetMaximumDeltaTime(float max) { s_fMaximumDeltaTime = max; }

    // Called by the engine at the start of each frame with the measured real step.
    static void BeginFrame(float realDelta);
    static void Reset();

private:
    static inline float s_fTimeScale = 1;
    static inline float s_fDeltaTime = 0;
    static inline float s_fUnscaledDeltaTime = 0;
    static inline double s_dTime = 0;
    static inline double s_dUnscaledTime = 0;
    static inline std::int64_t s_nFrameCount = 0;
    static inline int s_nTargetFrameRate = 60;
    static inline float s_fMaximumDeltaTime = 1.0f / 3.0f;
};

} // namespace eng
