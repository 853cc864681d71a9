#pragma once
// A running engine stepped in fixed 1/60 s frames: the base of the fixtures that drive
// frames and assert what each one leaves.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Step(int a_nFrames = 1, float a_fDelta = kFrame) {
        for (int i = 0; i < a_nFrames; ++i)
            m_oEngine.Step(a_fDelta);
    }
    // Steps until the condition holds (at most a_nMaxFrames); returns the frames stepped.
    template <typename Condition>
    int StepUntil(Condition a_oCondition, int a_nMaxFrames = 1000) {
        int frames = 0;
        while (!a_oCondition() && frames < a_nMaxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }

    eng::Engine m_oEngine;
};
