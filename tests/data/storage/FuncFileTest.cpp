// The file layer: whole-file writes that never leave a half-written file, the Base64 text
// layer, timestamped backups and the copy helpers.
#include "data/storage/FuncFile.h"
#include "data/DataTestUtil.h"
#include "data/records/STDateTime.h"
#include "data/storage/CSaveFileError.h"

#include <gtest/gtest.h>

#include <regex>

namespace fs = std::filesystem;

namespace {

// Exercises the file layer on real files, with a temporary directory as the root of each path. A
// typical test seeds files through WriteText, calls one Func operation, then checks both the
// content, through ReadText, and the directory listing, through FileNames. The exact listings
// matter as much as the content: they would show a leftover temporary file, an unwanted backup or
// a stale copy. ReadText and WriteText themselves go through Func::ReadString and
// Func::WriteString, so a fault in those two shows up across the tests.
std::string ReadText(const fs::path& a_oPath) {
    return Func::ReadString(a_oPath);
}

// The two flags are set so that missing parent directories are created and no backup is made.
// Tests can therefore seed nested paths such as "src/sub/b.txt" without preparing folders and
// without adding entries to a listing.
void WriteText(const fs::path& a_oPath, std::string_view a_oText) {
    Func::WriteString(a_oPath, a_oText, true, false, "");
}

// Lists files and subdirectories of one level, by bare name. It throws when the directory is
// absent, so callers check a folder they expect to be missing with fs::exists.
std::vector<std::string> FileNames(const fs::path& a_oDirectory) {
    std::vector<std::string> oNames;
    for (const auto& oEntry : fs::directory_iterator(a_oDirectory))
        oNames.push_back(oEntry.path().filename().string());
    // Directory iteration has no defined order; sorting makes whole-vector comparisons stable.
    std::sort(oNames.begin(), oNames.end());
    return oNames;
}

// The test framework builds a new fixture for each test, so tests share no TempDir object and may
// reuse file names.
class FuncFileTest : public ::testing::Test {
protected:
    TempDir m_oDir;
};

TEST_F(FuncFileTest, SecurityBytesAreOneLineOfBase64) {
    const fs::path oPath = m_oDir / "Kestrova/UserInfo.bytes";
    // As MessagePack this is an array of five: a pair of "1.0.0" and an empty map, then four empty
    // maps. That makes 13 bytes, which Base64 turns into 20 characters, the last two being
    // padding.
    const Bytes oBytes = Msg({0x95, 0x92, 0xa5, "1.0.0", 0x80, 0x80, 0x80, 0x80, 0x80});
    Func::WriteSecurityBytes(oPath, oBytes, true, false, "");
    EXPECT_EQ(ReadText(oPath), "lZKlMS4wLjCAgICAgA==");
    EXPECT_EQ(Func::ReadSecurityBytes(oPath), oBytes);
    // The one-entry listing proves that the write left no temporary file beside the target.
    EXPECT_EQ(FileNames(oPath.parent_path()), std::vector<std::string>{"UserInfo.bytes"});
}

TEST_F(FuncFileTest, ReadingSecurityBytes) {
    // A missing file and a directory both give an empty optional, so callers can tell "no file"
    // from "damaged text", which throws below.
    EXPECT_FALSE(Func::ReadSecurityBytes(m_oDir / "none.bytes").has_value());
    fs::create_directory(m_oDir / "dir.bytes");
    EXPECT_FALSE(Func::ReadSecurityBytes(m_oDir / "dir.bytes").has_value());

    // A trailing line break and a UTF-8 byte order mark are skipped before decoding, but a stray
    // "!" is refused, even after the valid "Zm9v".
    WriteText(m_oDir / "newline.bytes", "Zm9v\n");
    EXPECT_EQ(Func::ReadSecurityBytes(m_oDir / "newline.bytes"), ToBytes("foo"));
    WriteText(m_oDir / "bom.bytes", "\xEF\xBB\xBFZm9v");
    EXPECT_EQ(Func::ReadSecurityBytes(m_oDir / "bom.bytes"), ToBytes("foo"));
    WriteText(m_oDir / "bad.bytes", "Zm9v!");
    EXPECT_THROW(Func::ReadSecurityBytes(m_oDir / "bad.bytes"), CSaveFileError);
    EXPECT_EQ(Func::ReadSecurityString(m_oDir / "newline.bytes"), "foo");
}

TEST_F(FuncFileTest, FailedWriteLeavesThePreviousFile) {
    // The target cannot be replaced: it is a directory. The temporary file is cleaned up.
    fs::create_directory(m_oDir / "Board.bytes");
    EXPECT_THROW(WriteText(m_oDir / "Board.bytes", "new"), CSaveFileError);
    // The sole entry is the directory made above, so the failed write added nothing next to it.
    EXPECT_EQ(FileNames(m_oDir.Path()), std::vector<std::string>{"Board.bytes"});

    // Without directory creation a missing directory is an error, not a silent skip.
    EXPECT_THROW(Func::WriteString(m_oDir / "missing/x.bytes", "x", false, false, ""), CSaveFileError);
}

TEST_F(FuncFileTest, WriteStreamCutsTheFileAndCreatesItsDirectory) {
    const fs::path oPath = m_oDir / "a/b/Log.txt";
    {
        // The inner scope destroys the stream, which flushes and closes the file before it is
        // opened again. The second text is shorter on purpose: appending, or overwriting without
        // cutting, would leave part of the first one after "short".
        auto oStream = Func::GetWriteStream(oPath, true, false, "");
        *oStream << "a long first text";
    }
    {
        auto oStream = Func::GetWriteStream(oPath, true, false, "");
        *oStream << "short";
    }
    EXPECT_EQ(ReadText(oPath), "short");
    // Opening a missing file for reading gives a null pointer instead of throwing, so callers must
    // test it before use.
    EXPECT_EQ(Func::GetReadStream(m_oDir / "none"), nullptr);
    EXPECT_NE(Func::GetReadStream(oPath), nullptr);
}

TEST_F(FuncFileTest, BackupNameReplacesEveryOccurrenceOfTheName) {
    EXPECT_EQ(Func::GetBackupFilename("UserInfo.bytes", "2024_03_09 07_05_03"),
              "UserInfo (2024_03_09 07_05_03).bytes");
    // The name without its extension is "a", and it is replaced wherever it occurs in the
    // filename, so the extension "a" gets the stamp too.
    EXPECT_EQ(Func::GetBackupFilename("a.a", "T"), "a (T).a (T)");
    EXPECT_EQ(Func::GetBackupFilename("Log", "T"), "Log (T)");
}

TEST_F(FuncFileTest, BackupCopiesThePreviousFileUnderATimeStamp) {
    const fs::path oPath = m_oDir / "UserInfo.bytes";
    Func::WriteString(oPath, "first", true, true, "");
    EXPECT_FALSE(fs::exists(m_oDir / "Backup")); // nothing to back up yet

    // Taken before the save, and compared by year alone: a minute or second that turns during the
    // save can't fail the test.
    const STDateTime stBefore = STDateTime::NowLocal();
    Func::WriteString(oPath, "second", true, true, "");
    const std::vector<std::string> oNames = FileNames(m_oDir / "Backup");
    ASSERT_EQ(oNames.size(), 1u);
    std::smatch oMatch;
    // The pattern must match the whole name and fixes the stamp's shape: a four-digit year, then
    // two digits for each other part. Zero padding is what makes names sort by time.
    ASSERT_TRUE(std::regex_match(
        oNames[0], oMatch, std::regex(R"(UserInfo \((\d{4})_(\d\d)_(\d\d) (\d\d)_(\d\d)_(\d\d)\)\.bytes)")));
    EXPECT_EQ(std::stoi(oMatch[1]), stBefore.m_nYear);
    EXPECT_EQ(ReadText(m_oDir / "Backup" / oNames[0]), "first");
    EXPECT_EQ(ReadText(oPath), "second");

    Func::WriteString(m_oDir / "Log.txt", "x", true, false, "");
    // The last argument names the backup folder, here "Old". The write just before it ran with the
    // backup flag off, so this one makes the single copy.
    Func::WriteString(m_oDir / "Log.txt", "y", true, true, "Old");
    EXPECT_EQ(FileNames(m_oDir / "Old").size(), 1u);
}

// A record linked to a file elsewhere was read as the game's own, and a stream wrote
// through the link.
TEST_F(FuncFileTest, NoReadNorStreamGoesThroughALink) {
    const fs::path oOutside = m_oDir / "outside";
    WriteText(oOutside, "AAAA");
    const fs::path oPath = m_oDir / "Kestrova/UserInfo.bytes";
    fs::create_directories(oPath.parent_path());
    fs::create_symlink(oOutside, oPath);
    EXPECT_FALSE(Func::IsExistsFile(oPath));
    EXPECT_THROW(Func::ReadSecurityBytes(oPath), CSaveFileError);
    EXPECT_THROW(Func::ReadString(oPath), CSaveFileError);
    EXPECT_THROW(Func::GetWriteStream(oPath, false, false, ""), CSaveFileError);
    // A whole-file write replaces the link itself.
    WriteText(oPath, "mine");
    EXPECT_FALSE(fs::is_symlink(oPath));
    EXPECT_EQ(ReadText(oPath), "mine");
    EXPECT_EQ(ReadText(oOutside), "AAAA");
}

TEST_F(FuncFileTest, CopyFileHonoursSourceAndOverwrite) {
    WriteText(m_oDir / "src", "src");
    WriteText(m_oDir / "dest", "dest");
    // With overwrite off an existing target is kept without an error.
    Func::CopyFile(m_oDir / "src", m_oDir / "dest", false);
    EXPECT_EQ(ReadText(m_oDir / "dest"), "dest");
    Func::CopyFile(m_oDir / "src", m_oDir / "dest", true);
    EXPECT_EQ(ReadText(m_oDir / "dest"), "src");
    // A missing source is ignored even with overwrite on; the target is neither removed nor
    // emptied.
    Func::CopyFile(m_oDir / "none", m_oDir / "dest", true);
    EXPECT_EQ(ReadText(m_oDir / "dest"), "src");
    Func::CopyFile(m_oDir / "src", m_oDir / "new/dir/copy", false);
    EXPECT_EQ(ReadText(m_oDir / "new/dir/copy"), "src");
}

TEST_F(FuncFileTest, LineCopiesDropOrRewriteLines) {
    // The text mixes all three line endings. "\r\n" counts as one break, while "\r\r" counts as
    // two and so yields the empty fourth line.
    WriteText(m_oDir / "src", "keep a\r\n#drop\nkeep b\r\raaa");
    EXPECT_EQ(Func::ReadStringLines(m_oDir / "src"),
              (std::vector<std::string>{"keep a", "#drop", "keep b", "", "aaa"}));

    Func::CopyFile(m_oDir / "src", m_oDir / "dropped", "#", true);
    // Copies end each line with "\n", whatever the source used, and the last line gains one it did
    // not have.
    EXPECT_EQ(ReadText(m_oDir / "dropped"), "keep a\nkeep b\n\naaa\n");

    // "aa" -> "a" repeats until no "aa" is left.
    Func::CopyFile(m_oDir / "src", m_oDir / "replaced", "aa", "a", true);
    EXPECT_EQ(ReadText(m_oDir / "replaced"), "keep a\n#drop\nkeep b\n\na\n");
    // A replacement that holds the search text is made once: repeating could only grow it.
    Func::CopyFile(m_oDir / "src", m_oDir / "grown", "b", "bb", true);
    EXPECT_EQ(Func::ReadStringLines(m_oDir / "grown")[2], "keep bb");
}

TEST_F(FuncFileTest, CopyAndRemoveDirectories) {
    WriteText(m_oDir / "src/a.txt", "a");
    WriteText(m_oDir / "src/sub/b.txt", "b");
    WriteText(m_oDir / "dest/stale.txt", "stale");

    // With the flag off the source is merged into the target and "stale.txt" survives. With it on,
    // the target ends up holding the source's entries alone.
    Func::CopyDirectory(m_oDir / "src", m_oDir / "dest", false);
    EXPECT_EQ(FileNames(m_oDir / "dest"), (std::vector<std::string>{"a.txt", "stale.txt", "sub"}));
    Func::CopyDirectory(m_oDir / "src", m_oDir / "dest", true);
    EXPECT_EQ(FileNames(m_oDir / "dest"), (std::vector<std::string>{"a.txt", "sub"}));
    EXPECT_EQ(ReadText(m_oDir / "dest/sub/b.txt"), "b");
    EXPECT_TRUE(Func::IsEqualsFile(m_oDir / "src/a.txt", m_oDir / "dest/a.txt"));
    // Both files are one byte long, so a comparison by size alone would wrongly call them equal.
    EXPECT_FALSE(Func::IsEqualsFile(m_oDir / "src/a.txt", m_oDir / "dest/sub/b.txt"));

    // Without the recursive flag a directory that still has entries is refused with an exception,
    // and its content must be there for the recursive call that follows.
    EXPECT_THROW(Func::RemoveDirectory(m_oDir / "dest", false), CSaveFileError);
    Func::RemoveDirectory(m_oDir / "dest", true);
    EXPECT_FALSE(fs::exists(m_oDir / "dest"));
    Func::RemoveDirectory(m_oDir / "dest", true); // absent: nothing to do
}

} // namespace
