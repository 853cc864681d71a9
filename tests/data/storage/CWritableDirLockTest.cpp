// The lock on the writable folder: one holder at a time, a refused one changes nothing, and
// the holder starts by removing what a killed writer left.
#include "data/storage/CWritableDirLock.h"
#include "data/DataTestUtil.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/FuncFile.h"
#include "foundation/FuncReplaceFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& a_oDir) {
    std::vector<std::string> oNames;
    for (const auto& oEntry : fs::recursive_directory_iterator(a_oDir)) {
        if (oEntry.path().filename() == CWritableDirLock::LOCK_FILE_NAME) continue;
        oNames.push_back(oEntry.path().lexically_relative(a_oDir).generic_string());
    }
    std::sort(oNames.begin(), oNames.end());
    return oNames;
}

TEST(CWritableDirLockTest, OneHolderAtATimeAndARefusedOneTouchesNothing) {
    TempDir oTemp;
    const fs::path oDir = oTemp / "Kestrova";
    std::optional<CWritableDirLock> oFirst = CWritableDirLock::Acquire(oDir); // creates the folder
    ASSERT_TRUE(oFirst.has_value());
    EXPECT_TRUE(fs::is_directory(oDir));

    // A write of the holder is in progress: its temporary file must survive the refused one.
    const fs::path oTemporary = oDir / "UserInfo.bytes.0123456789abcdef.tmp";
    std::ofstream(oTemporary) << "half";
    const auto tBefore = fs::last_write_time(oDir);
    EXPECT_FALSE(CWritableDirLock::Acquire(oDir).has_value());
    EXPECT_EQ(Names(oDir), std::vector<std::string>{oTemporary.filename().string()});
    EXPECT_EQ(fs::last_write_time(oDir), tBefore);

    // Released (the holder ended mid-write): the next holder removes the stale file.
    oFirst.reset();
    std::optional<CWritableDirLock> oNext = CWritableDirLock::Acquire(oDir);
    ASSERT_TRUE(oNext.has_value());
    EXPECT_TRUE(Names(oDir).empty());
}

// The lock holds the folder: once its path names another folder (a second copy's) or none,
// nothing more is written or made there.
TEST(CWritableDirLockTest, WritesFollowTheLockedFolderNotItsPath) {
    TempDir oTemp;
    const fs::path oDir = oTemp / "Kestrova";
    std::optional<CWritableDirLock> oLock = CWritableDirLock::Acquire(oDir);
    ASSERT_TRUE(oLock.has_value());
    Func::ReplaceFile(oDir / "UserInfo.bytes", "kept");

    fs::rename(oDir, oTemp / "Moved");
    fs::create_directory(oDir); // replaced
    EXPECT_THROW(Func::ReplaceFile(oDir / "UserInfo.bytes", "lost"), std::system_error);
    EXPECT_TRUE(fs::is_empty(oDir));
    fs::remove(oDir); // gone
    EXPECT_THROW(Func::CreateDirectory(oDir / "Backup"), CSaveFileError);
    EXPECT_FALSE(fs::exists(oDir));
    Func::ReplaceFile(oTemp / "Outside.json", "written"); // outside the folder
    EXPECT_EQ(Func::ReadString(oTemp / "Moved" / "UserInfo.bytes"), "kept");

    oLock.reset(); // the guard ends with the lock
    Func::CreateDirectory(oDir);
    Func::ReplaceFile(oDir / "UserInfo.bytes", "free");
    EXPECT_EQ(Func::ReadString(oDir / "UserInfo.bytes"), "free");
}

} // namespace
