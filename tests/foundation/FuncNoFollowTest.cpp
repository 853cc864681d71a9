// The data folder's file-system calls: nothing is read, listed or removed through a symbolic
// link, and a pipe is refused without waiting for a writer.
#include "foundation/FuncNoFollow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdlib.h>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class FuncNoFollowTest : public ::testing::Test {
protected:
    FuncNoFollowTest() {
        std::string oTemplate = (fs::temp_directory_path() / "kestrova-nofollow-XXXXXX").string();
        m_oDir = mkdtemp(oTemplate.data());
        std::ofstream(m_oDir / "file") << "text";
        fs::create_directory(m_oDir / "folder");
        // Windows makes links only with a privilege (Wine not at all) and keeps no pipes
        // in folders: the cases of what could not be made are left out there.
        std::error_code oError;
        fs::create_symlink(m_oDir / "file", m_oDir / "link", oError);
        fs::create_directory_symlink(m_oDir / "folder", m_oDir / "folder-link", oError);
        m_bHasLinks = !oError;
        ::mkfifo((m_oDir / "pipe").c_str(), 0600);
    }
    bool Made(const char* a_pName) const { return fs::exists(fs::symlink_status(m_oDir / a_pName)); }
    ~FuncNoFollowTest() override {
        std::error_code oError;
        fs::remove_all(m_oDir, oError);
    }
    fs::path m_oDir;
    bool m_bHasLinks = false;
};

TEST_F(FuncNoFollowTest, ReadsOnlyARegularFileWithinItsBound) {
    using EResult = Func::STFileText::EResult;
    struct STCase {
        const char* m_pName;
        std::size_t m_nMaxSize;
        EResult m_eResult;
        Func::EPathKind m_eKind;
    };
    for (const STCase& stCase : {
             STCase{"file", 4, EResult::READ, Func::EPathKind::FILE},
             STCase{"file", 3, EResult::TOO_LARGE, Func::EPathKind::FILE},
             STCase{"link", 4, EResult::LINK, Func::EPathKind::LINK},
             STCase{"folder-link", 4, EResult::LINK, Func::EPathKind::LINK},
             STCase{"folder", 4, EResult::NOT_FILE, Func::EPathKind::DIRECTORY},
             STCase{"pipe", 4, EResult::NOT_FILE, Func::EPathKind::OTHER},
             STCase{"missing", 4, EResult::MISSING, Func::EPathKind::NONE},
         }) {
        SCOPED_TRACE(stCase.m_pName);
        if (stCase.m_eKind != Func::EPathKind::NONE && !Made(stCase.m_pName)) continue;
        const Func::STFileText stRead = Func::ReadFileNoFollow(m_oDir / stCase.m_pName, stCase.m_nMaxSize);
        EXPECT_EQ(stRead.m_eResult, stCase.m_eResult);
        EXPECT_EQ(stRead.m_oText, stCase.m_eResult == EResult::READ ? "text" : "");
        EXPECT_EQ(Func::GetPathKind(m_oDir / stCase.m_pName), stCase.m_eKind);
    }
}

TEST_F(FuncNoFollowTest, FoldersAreNeitherMadeNorListedNorEmptiedThroughALink) {
    if (m_bHasLinks) {
        EXPECT_THROW(Func::CreateFolderNoFollow(m_oDir / "folder-link"), std::system_error);
    }
    EXPECT_THROW(Func::CreateFolderNoFollow(m_oDir / "file"), std::system_error);
    Func::CreateFolderNoFollow(m_oDir / "folder"); // there already
    Func::CreateFolderNoFollow(m_oDir / "new");
    EXPECT_TRUE(fs::is_directory(m_oDir / "new"));

    if (m_bHasLinks) {
        EXPECT_THROW(Func::ListFilesNoFollow(m_oDir / "folder-link"), std::system_error);
    }
    const std::vector<Func::STFolderFile> oFiles = Func::ListFilesNoFollow(m_oDir);
    ASSERT_EQ(oFiles.size(), 1u);
    EXPECT_EQ(oFiles[0].m_oName, "file");
    EXPECT_EQ(oFiles[0].m_nSize, 4u);

    std::ofstream(m_oDir / "folder" / "inside") << "x";
    if (m_bHasLinks) {
        EXPECT_THROW(Func::RemoveFileNoFollow(m_oDir / "folder-link", "inside"), std::system_error);
        Func::RemoveFileNoFollow(m_oDir, "link");
        EXPECT_TRUE(fs::is_symlink(m_oDir / "link"));
    }
    Func::RemoveFileNoFollow(m_oDir, "folder");
    Func::RemoveFileNoFollow(m_oDir, "missing");
    EXPECT_TRUE(fs::exists(m_oDir / "folder" / "inside"));
    Func::RemoveFileNoFollow(m_oDir, "file");
    EXPECT_FALSE(fs::exists(m_oDir / "file"));
}

} // namespace
