#pragma once
// A running engine with the scheduler in place, stepped in fixed 1/60 s frames.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/schedule/CScheduleManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

class FrameworkFixture : public EngineFixture {
protected:
    CScheduleManager* m_pScheduler = CScheduleManager::Instance();
};
