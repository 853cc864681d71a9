#pragma once
// Frame time of the running engine. Game time (deltaTime, time) is real time scaled by
// timeScale; at scale 0 it stands still while unscaled time goes on. Both frame steps are
// capped at maximumDeltaTime so that a stall never moves the game by a huge step.
#include <cstdint>

namespace eng {

// How close a time must come to an end, a deadline or an interval to count as reaching it:
// sums of 1/60 s frames fall short of round durations by rounding alone.
inline constexpr double kTimeTolerance = 1e-5;

class Time {
public:
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    static float deltaTime() { return s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static double time() { return s_time; }
    static double unscaledTime() { return s_unscaledTime; }
    static std::int64_t frameCount() { return s_frameCount; }
    static int targetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int rate) { s_targetFrameRate = rate; }
    // The rate a back end paces frames to: the target, or 60 a second when none is set
    // (a target of 0 or less).
    static int paceRate() { return s_targetFrameRate > 0 ? s_targetFrameRate : 60; }
    static float maximumDeltaTime() { return s_maximumDeltaTime; }
    static void SetMaximumDeltaTime(float max) { s_maximumDeltaTime = max; }

    // Called by the engine at the start of each frame with the measured real step.
    static void BeginFrame(float realDelta);
    static void Reset();

private:
    static inline float s_timeScale = 1;
    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline std::int64_t s_frameCount = 0;
    static inline int s_targetFrameRate = 60;
    static inline float s_maximumDeltaTime = 1.0f / 3.0f;
};

} // namespace eng
