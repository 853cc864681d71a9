#pragma once
// A running engine with the scheduler in place, stepped in fixed 1/60 s frames.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/CScheduleManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

class FrameworkFixture : public EngineFixture {
protected:
    CScheduleManager* m_pScheduler = CScheduleManager::Instance();
};
