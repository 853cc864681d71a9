// Backups before a file is replaced: names of their own even within one second, rotation by
// the time in the name for each file and by the folder's size, and no way through a link.
#include "data/storage/FuncBackup.h"
#include "data/DataTestUtil.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "engine/time/Clock.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <map>
#include <time.h>

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& a_oPath, std::string_view a_oText) {
    std::ofstream(a_oPath, std::ios::binary) << a_oText;
}

// The folder's entries and their texts (a link as "-> target").
std::map<std::string, std::string> Contents(const fs::path& a_oDir) {
    std::map<std::string, std::string> oContents;
    for (const auto& oEntry : fs::directory_iterator(a_oDir)) {
        const std::string oName = oEntry.path().filename().string();
        oContents[oName] = oEntry.is_symlink() ? "-> " + fs::read_symlink(oEntry.path()).string()
                                               : Func::ReadString(oEntry.path());
    }
    return oContents;
}

class FuncBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 2024-03-09 07:05:03 in the local time zone, whatever it is.
        std::tm stTm{};
        ::strptime("2024-03-09 07:05:03", "%Y-%m-%d %H:%M:%S", &stTm);
        stTm.tm_isdst = -1;
        m_fNow = static_cast<double>(std::mktime(&stTm));
        eng::Clock::SetSource([this] { return m_fNow; });
        fs::create_directories(m_oData);
    }
    void TearDown() override { eng::Clock::SetSource(nullptr); }

    fs::path Backup(std::string_view a_oName, std::string_view a_oText) {
        WriteText(m_oData / a_oName, a_oText);
        return Func::Backup(m_oData / a_oName, "");
    }

    double m_fNow = 0;
    TempDir m_oDir;
    const fs::path m_oData = m_oDir / "Kestrova";
    const fs::path m_oBackup = m_oData / "Backup";
};

TEST_F(FuncBackupTest, CopiesWithinOneSecondGetNamesOfTheirOwn) {
    for (const char* pText : {"1", "2", "3"})
        Backup("UserInfo.bytes", pText);
    EXPECT_EQ(Contents(m_oBackup), (std::map<std::string, std::string>{
                                       {"UserInfo (2024_03_09 07_05_03).bytes", "1"},
                                       {"UserInfo (2024_03_09 07_05_03 2).bytes", "2"},
                                       {"UserInfo (2024_03_09 07_05_03 3).bytes", "3"},
                                   }));
    EXPECT_TRUE(Func::Backup(m_oData / "GameInfo.bytes", "").empty()); // no file, no copy
}

// Old copies of one file whose names sorted above the new ones took their places; copies of
// another file were crowded out by the first.
TEST_F(FuncBackupTest, KeepsTheNewestCopiesOfEachFileByTheTimeInTheirNames) {
    fs::create_directories(m_oBackup);
    for (int i = 0; i < 49; ++i)
        WriteText(m_oBackup / fmt::format("UserInfo (2020_01_01 00_00_{:02}).bytes", i), "old");
    // Made by a replay whose clock lay ahead: the copy made now is kept all the same.
    WriteText(m_oBackup / "UserInfo (2030_01_01 00_00_00).bytes", "ahead");
    WriteText(m_oBackup / "BoardInfo (2019_01_01 00_00_00).bytes", "board");
    const std::map<std::string, std::string> oForeign = {
        {"notes.txt", "mine"},
        {"UserInfo (copy).bytes", "mine"},
        {"UserInfo (2020_01_01 00_00_00 02).bytes", "mine"}, // no serial the game gives
    };
    for (const auto& [oName, oText] : oForeign)
        WriteText(m_oBackup / oName, oText);

    const fs::path oCopy = Backup("UserInfo.bytes", "now");
    EXPECT_EQ(oCopy, m_oBackup / "UserInfo (2024_03_09 07_05_03).bytes");
    std::map<std::string, std::string> oExpected = oForeign;
    oExpected["BoardInfo (2019_01_01 00_00_00).bytes"] = "board";
    oExpected[oCopy.filename().string()] = "now";
    oExpected["UserInfo (2030_01_01 00_00_00).bytes"] = "ahead";
    for (int i = 41; i < 49; ++i)
        oExpected[fmt::format("UserInfo (2020_01_01 00_00_{:02}).bytes", i)] = "old";
    EXPECT_EQ(Contents(m_oBackup), oExpected);
}

TEST_F(FuncBackupTest, TheFolderHoldsABoundedSizeKeepingTheNewestCopyOfEachFile) {
    const std::string oLarge(KDefine::B_MAX_SIZE_SAVE_FILE, 'x');
    fs::create_directories(m_oBackup);
    WriteText(m_oBackup / "GameInfo (2020_01_01 00_00_00).bytes", oLarge);
    for (int i = 0; i < 10; ++i)
        Backup("BoardInfo.bytes", oLarge);
    m_fNow += 60;
    for (int i = 0; i < 10; ++i)
        Backup("UserInfo.bytes", oLarge);

    std::uintmax_t nTotal = 0;
    std::map<std::string, int> oCounts;
    for (const auto& oEntry : fs::directory_iterator(m_oBackup)) {
        nTotal += oEntry.file_size();
        ++oCounts[Func::ParseBackupName(oEntry.path().filename().string())->m_oFilename];
    }
    EXPECT_LE(nTotal, KDefine::B_MAX_SIZE_BACKUP_DIR);
    EXPECT_EQ(oCounts, (std::map<std::string, int>{
                           {"GameInfo.bytes", 1}, {"BoardInfo.bytes", 5}, {"UserInfo.bytes", 10}}));
    EXPECT_TRUE(fs::exists(m_oBackup / "BoardInfo (2024_03_09 07_05_03 10).bytes")); // the oldest went
}

// A Backup folder linked to a folder elsewhere had its files rotated away and the copies
// written there; a linked file was copied from outside.
TEST_F(FuncBackupTest, NoCopyIsMadeThroughALinkAndNothingIsRemoved) {
    const fs::path oOutside = m_oDir / "outside";
    fs::create_directories(oOutside);
    for (int i = 0; i < 60; ++i)
        WriteText(oOutside / fmt::format("UserInfo (2000_01_01 00_00_{:02}).bytes", i), "theirs");
    const std::map<std::string, std::string> oBefore = Contents(oOutside);

    fs::create_directory_symlink(oOutside, m_oBackup);
    EXPECT_THROW(Backup("UserInfo.bytes", "now"), CSaveFileError);
    EXPECT_EQ(Contents(oOutside), oBefore);

    fs::remove(m_oBackup);
    WriteText(m_oDir / "secret", "secret");
    fs::create_symlink(m_oDir / "secret", m_oData / "GameInfo.bytes");
    EXPECT_THROW(Func::Backup(m_oData / "GameInfo.bytes", ""), CSaveFileError);
    EXPECT_FALSE(fs::exists(m_oBackup));

    // A link named as a copy stays, and is never counted as one.
    fs::create_directories(m_oBackup);
    for (int i = 0; i < 12; ++i)
        fs::create_symlink(m_oDir / "secret",
                           m_oBackup / fmt::format("UserInfo (2000_01_01 00_00_{:02}).bytes", i));
    Backup("UserInfo.bytes", "now");
    EXPECT_EQ(Contents(m_oBackup).size(), 13u);
    EXPECT_EQ(Func::ReadString(m_oDir / "secret"), "secret");
}

// A copy of a file larger than the game reads was made whole.
TEST_F(FuncBackupTest, AFileLargerThanTheGameReadsIsNotCopied) {
    const fs::path oPath = m_oData / "UserInfo.bytes";
    WriteText(oPath, "AAAA");
    fs::resize_file(oPath, 8ull << 30); // sparse: reading it would take seconds and gigabytes
    EXPECT_THROW(Func::Backup(oPath, ""), CSaveFileTooLargeError);
    EXPECT_FALSE(fs::exists(m_oBackup));
    EXPECT_EQ(fs::file_size(oPath), 8ull << 30);
}

TEST(BackupNameTest, OnlyTheNamesTheGameGivesAreCopies) {
    struct STCase {
        const char* m_pName;
        const char* m_pFilename; // nullptr: not a copy
        const char* m_pTimeStamp;
        int m_nSerial;
    };
    for (const STCase& stCase : {
             STCase{"UserInfo (2024_03_09 07_05_03).bytes", "UserInfo.bytes", "2024_03_09 07_05_03", 1},
             STCase{"UserInfo (2024_03_09 07_05_03 12).bytes", "UserInfo.bytes", "2024_03_09 07_05_03", 12},
             STCase{"Log (2024_03_09 07_05_03)", "Log", "2024_03_09 07_05_03", 1},
             STCase{"My (old) save (2024_03_09 07_05_03).bytes", "My (old) save.bytes", "2024_03_09 07_05_03",
                    1},
             STCase{"UserInfo (2024_03_09 07_05_03 1).bytes", nullptr, nullptr, 0},
             STCase{"UserInfo (2024_03_09 07_05_03 012).bytes", nullptr, nullptr, 0},
             STCase{"UserInfo (2024_03_09 07_05_03 99999).bytes", nullptr, nullptr, 0},
             STCase{"UserInfo (2024-03-09 07_05_03).bytes", nullptr, nullptr, 0},
             STCase{"UserInfo (2024_03_09 07_05_03.bytes", nullptr, nullptr, 0},
             STCase{" (2024_03_09 07_05_03).bytes", nullptr, nullptr, 0},
             STCase{"UserInfo.bytes", nullptr, nullptr, 0},
         }) {
        SCOPED_TRACE(stCase.m_pName);
        const std::optional<Func::STBackupName> oName = Func::ParseBackupName(stCase.m_pName);
        ASSERT_EQ(oName.has_value(), stCase.m_pFilename != nullptr);
        if (!oName) continue;
        EXPECT_EQ(oName->m_oFilename, stCase.m_pFilename);
        EXPECT_EQ(oName->m_oTimeStamp, stCase.m_pTimeStamp);
        EXPECT_EQ(oName->m_nSerial, stCase.m_nSerial);
    }
}

} // namespace
