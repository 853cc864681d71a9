// Whole-file replacement: concurrent writers of one path, failures, and the temporary files
// a killed run leaves behind.
#include "foundation/FuncReplaceFile.h"

#include "engine/core/Application.h"
#include "foundation/FuncReadFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FuncReplaceFileTest : public ::testing::Test {
protected:
    FuncReplaceFileTest() {
        std::string oTemplate = (fs::temp_directory_path() / "kestrova-replace-XXXXXX").string();
        m_oDir = mkdtemp(oTemplate.data());
    }
    ~FuncReplaceFileTest() override {
        std::error_code oError;
        fs::remove_all(m_oDir, oError);
    }
    // As the game reads its records.
    static std::string Read(const fs::path& a_oPath) { return Func::ReadFileUpTo(a_oPath, 1 << 20).m_oText; }
    static void Touch(const fs::path& a_oPath) { std::ofstream(a_oPath) << "x"; }
    std::vector<std::string> Names(const fs::path& a_oDir) const {
        std::vector<std::string> oNames;
        for (const auto& oEntry : fs::recursive_directory_iterator(a_oDir))
            oNames.push_back(oEntry.path().lexically_relative(a_oDir).generic_string());
        std::sort(oNames.begin(), oNames.end());
        return oNames;
    }
    fs::path m_oDir;
};

// Writers that shared one temporary name truncated each other's bytes before the rename, or
// renamed a file the other was still writing: readers then saw a torn file, and a writer
// failed on a temporary file that had gone.
TEST_F(FuncReplaceFileTest, ConcurrentWritersOfOnePathNeverTearIt) {
    const fs::path oPath = m_oDir / "UserInfo.bytes";
    constexpr int WRITERS = 4;
    constexpr int WRITES = 60;
    std::set<std::string> oContents;
    for (int w = 0; w < WRITERS; ++w)
        oContents.insert(std::string(1000 + 997 * w, static_cast<char>('a' + w)));
    Func::ReplaceFile(oPath, *oContents.begin());

    std::atomic<int> nFailures = 0;
    std::atomic<bool> bIsDone = false;
    std::vector<std::thread> oWriters;
    for (const std::string& oContent : oContents) {
        oWriters.emplace_back([&, oContent] {
            for (int i = 0; i < WRITES; ++i) {
                try {
                    Func::ReplaceFile(oPath, oContent);
                } catch (const std::system_error&) {
                    ++nFailures;
                }
            }
        });
    }
    int nTorn = 0;
    std::thread oReader([&] {
        while (!bIsDone) {
            if (!oContents.contains(Read(oPath))) ++nTorn;
#ifdef _WIN32
            // Without POSIX-semantics renames (Wine, Windows before 10 1809) a file that a
            // reader holds open cannot be replaced: a reader that never lets go starves them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
        }
    });
    for (std::thread& oWriter : oWriters)
        oWriter.join();
    bIsDone = true;
    oReader.join();

    EXPECT_EQ(nFailures, 0);
    EXPECT_EQ(nTorn, 0);
    EXPECT_EQ(Names(m_oDir), std::vector<std::string>{"UserInfo.bytes"});
}

TEST_F(FuncReplaceFileTest, FailedReplaceLeavesNoTemporaryFile) {
    // The target cannot be replaced: a directory has its name.
    fs::create_directory(m_oDir / "Board.bytes");
    Touch(m_oDir / "Board.bytes/inside");
    EXPECT_THROW(Func::ReplaceFile(m_oDir / "Board.bytes", "new"), std::system_error);
    EXPECT_EQ(Names(m_oDir), (std::vector<std::string>{"Board.bytes", "Board.bytes/inside"}));
    // The temporary file cannot be made: no such directory.
    EXPECT_THROW(Func::ReplaceFile(m_oDir / "missing/x.bytes", "x"), std::system_error);
}

// A browser keeps files in memory until asked to flush them to its storage: each file that
// was replaced asks once, a replace that failed does not.
TEST_F(FuncReplaceFileTest, EachReplacedFileAsksForAStorageFlush) {
    int nFlushes = 0;
    eng::Application::SetStorageFlusher([&] { ++nFlushes; });
    Func::ReplaceFile(m_oDir / "UserInfo.bytes", "a");
    Func::ReplaceFile(m_oDir / "UserInfo.bytes", "b");
    EXPECT_EQ(nFlushes, 2);
    fs::create_directory(m_oDir / "Board.bytes");
    EXPECT_THROW(Func::ReplaceFile(m_oDir / "Board.bytes", "c"), std::system_error);
    EXPECT_EQ(nFlushes, 2);
    eng::Application::SetStorageFlusher(nullptr);
}

TEST_F(FuncReplaceFileTest, TemporaryNamesAreTold) {
    struct STCase {
        const char* m_pName;
        bool m_bIsTemp;
    };
    for (const STCase& stCase : std::vector<STCase>{{"UserInfo.bytes.0123456789abcdef.tmp", true},
                                                    {"Log.txt.fedcba9876543210.tmp", true},
                                                    {".0123456789abcdef.tmp", false},
                                                    {"UserInfo.bytes.tmp", false},
                                                    {"a.0123456789ABCDEF.tmp", false},
                                                    {"a.0123456789abcde.tmp", false},
                                                    {"a_0123456789abcdef.tmp", false},
                                                    {"a.0123456789abcdef.txt", false}}) {
        EXPECT_EQ(Func::IsReplaceTempName(stCase.m_pName), stCase.m_bIsTemp) << stCase.m_pName;
    }
}

TEST_F(FuncReplaceFileTest, StaleTemporaryFilesAreRemovedAndNothingElse) {
    const fs::path oDir = m_oDir / "Kestrova";
    fs::create_directories(oDir / "Backup");
    fs::create_directories(oDir / "x.0123456789abcdef.tmp");
    for (const char* pName : {"UserInfo.bytes", "UserInfo.bytes.0123456789abcdef.tmp", "notes.tmp",
                              "Backup/UserInfo (T).bytes.00000000ffffffff.tmp", "Backup/UserInfo (T).bytes"})
        Touch(oDir / pName);
    // Links are never followed: not into another folder, not to a file elsewhere.
    const fs::path oOutside = m_oDir / "outside";
    fs::create_directory(oOutside);
    Touch(oOutside / "a.0123456789abcdef.tmp");
    std::vector<std::string> oKept = {"Backup", "Backup/UserInfo (T).bytes", "UserInfo.bytes", "notes.tmp",
                                      "x.0123456789abcdef.tmp"};
    // Windows makes links only with a privilege, Wine not at all: the rest holds without them.
    std::error_code oLinkError;
    fs::create_directory_symlink(oOutside, oDir / "Linked", oLinkError);
    if (!oLinkError) {
        fs::create_symlink(oOutside / "a.0123456789abcdef.tmp", oDir / "b.0123456789abcdef.tmp");
        oKept.insert(oKept.end(), {"Linked", "b.0123456789abcdef.tmp"});
        std::sort(oKept.begin(), oKept.end());
    }

    Func::RemoveStaleTempFiles(oDir);
    EXPECT_EQ(Names(oDir), oKept);
    EXPECT_TRUE(fs::exists(oOutside / "a.0123456789abcdef.tmp"));
}

} // namespace
