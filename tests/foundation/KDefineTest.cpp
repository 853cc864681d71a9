/*
 * Checks that the writable folder and the log file path are worked out from the current persistent
 * data folder at the time of the call, with "./" standing in when it is empty.
 */
#include "foundation/KDefine.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

namespace {

TEST(KDefineTest, WritableFolderAndLogFileFollowThePersistentDataFolder) {
    eng::Application::SetPersistentDataPath("/data/user");
    EXPECT_EQ(KDefine::B_DIR_PATH_WRITABLE(), "/data/user/Kestrova/");
    EXPECT_EQ(KDefine::B_DATA_PATH_LOG(), "/data/user/Kestrova/Log.txt");
    // An unset folder never means the file-system root.
    eng::Application::SetPersistentDataPath("");
    EXPECT_EQ(KDefine::B_DIR_PATH_WRITABLE(), "./Kestrova/");
}

} // namespace
