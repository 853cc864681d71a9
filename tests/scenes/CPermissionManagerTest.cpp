// Asking for a permission answers once, whether granted at once or not.
#include "scenes/startup/CPermissionManager.h"
#include "framework/schedule/CScheduleManager.h"
#include "support/EngineFixture.h"

namespace {

using CPermissionManagerTest = EngineFixture;

// The callback adds each answer to a list, so comparing it with a single true checks both the
// grant and that it came once.
TEST_F(CPermissionManagerTest, ARequestAnswersOnceWithTheGrant) {
    CScheduleManager::Instance();
    CPermissionManager* manager = CPermissionManager::Instance();
    EXPECT_TRUE(manager->IsEnablePermission("android.permission.VIBRATE"));
    std::vector<bool> answers;
    manager->RequestPermission("android.permission.VIBRATE", [&](CPermissionManager*, bool a_bIsGranted) {
        answers.push_back(a_bIsGranted);
    });
    // Sixty steps leave time for a delayed answer and would also reveal a second one.
    Step(60);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

} // namespace
