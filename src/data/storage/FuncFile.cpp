#include "data/storage/FuncFile.h"

#include "data/codec/CBase64.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/FuncBackup.h"
#include "data/storage/KDataDefine.h"
#include "foundation/FuncNoFollow.h"
#include "foundation/FuncReplaceFile.h"
#include "foundation/FuncWriteGuard.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Upper bound for the repeated replacing in CopyFile, so that a line cannot keep it busy without
// end.
constexpr int MAX_REPLACE_PASSES = 32767;

// Marked noreturn so that functions with a result, such as Guard, can end a path with it.
[[noreturn]] void FailFile(std::string_view a_oWhat, const fs::path& a_oPath, std::string_view a_oWhy) {
    throw CSaveFileError(fmt::format("{0} {1}: {2}", a_oWhat, a_oPath.string(), a_oWhy));
}

// Must be called right after the failing call, since a later one may change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Runs a file-system call, turning its error into CSaveFileError.
template <typename F>
auto Guard(std::string_view a_oWhat, const fs::path& a_oPath, F&& a_oCall) {
    try {
        return a_oCall();
    } catch (const std::system_error& oError) { // std::filesystem's errors among them
        FailFile(a_oWhat, a_oPath, oError.code().message());
    }
}

// The separate type lets a caller tell a file refused for its size from one that could not be
// read.
[[noreturn]] void FailTooLarge(const fs::path& a_oPath, std::size_t a_nMaxSize) {
    throw CSaveFileTooLargeError(
        fmt::format("the file {0} is larger than {1} bytes", a_oPath.string(), a_nMaxSize));
}

// The regular file's bytes, never read through a symbolic link; none when there is no file (a
// folder or a pipe counts as none). CSaveFileTooLargeError as soon as it is known to hold more
// than a_nMaxSize bytes (by its size, or while reading a file that grows), without reading on.
std::optional<std::string> ReadWhole(const fs::path& a_oPath, std::size_t a_nMaxSize) {
    Func::STFileText stRead;
    try {
        stRead = Func::ReadFileNoFollow(a_oPath, a_nMaxSize);
    } catch (const std::system_error& oError) {
        throw CSaveFileError(oError.what());
    }
    using EResult = Func::STFileText::EResult;
    switch (stRead.m_eResult) {
    case EResult::READ:
        return std::move(stRead.m_oText);
    case EResult::LINK:
        FailFile("refusing to read", a_oPath, "it is a symbolic link, which the game does not follow");
    case EResult::TOO_LARGE:
        FailTooLarge(a_oPath, a_nMaxSize);
    case EResult::MISSING:
    case EResult::NOT_FILE:
        break;
    }
    return std::nullopt;
}

// The file's text as the game last asked it to be: the text of a write still waiting in the
// save queue, else the file on the disk; none when there is neither.
std::optional<std::string> ReadNewest(const fs::path& a_oPath,
                                      std::size_t a_nMaxSize = std::numeric_limits<std::size_t>::max()) {
    if (std::optional<std::string> oPending = CSaveQueue::Instance().PendingText(a_oPath)) {
        if (oPending->size() > a_nMaxSize) FailTooLarge(a_oPath, a_nMaxSize);
        return oPending;
    }
    return ReadWhole(a_oPath, a_nMaxSize);
}

// Replaces the file as a whole (see Func::ReplaceFile), after any write of it still in the
// save queue; a failure leaves the old file intact.
void ReplaceWhole(const fs::path& a_oPath, std::string_view a_oData) {
    // Without the wait, a worker still holding an older text could rename it over this newer one.
    CSaveQueue::Instance().Wait(a_oPath);
    try {
        Func::ReplaceFile(a_oPath, a_oData);
    } catch (const std::system_error& oError) {
        throw CSaveFileError(oError.what());
    }
}

// Steps before any write of the path: its directory and the backup of the present file.
void PrepareWrite(const fs::path& a_oPath, bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                  std::string_view a_oBackupDirectoryName) {
    // A bare file name has an empty parent path, and there is nothing to create for it.
    if (a_bIsAutoCreateDirectory && !a_oPath.parent_path().empty())
        Func::CreateDirectory(a_oPath.parent_path());
    // A backup that fails throws here, before the file itself is touched.
    if (a_bIsAutoBackup) Func::Backup(a_oPath, a_oBackupDirectoryName);
}

std::string ReplaceAll(std::string a_oText, std::string_view a_oSearch, std::string_view a_oReplace) {
    // An empty search text would be found at the same position again and again, and the loop would
    // not end.
    if (a_oSearch.empty()) return a_oText;
    std::string oResult;
    std::size_t nStart = 0;
    // The search goes on behind each match in the source text, so inserted text is not searched
    // again: "aa" to "a" turns "aaaa" into "aa" in one call.
    for (std::size_t nPos; (nPos = a_oText.find(a_oSearch, nStart)) != std::string::npos;
         nStart = nPos + a_oSearch.size()) {
        oResult.append(a_oText, nStart, nPos - nStart);
        oResult.append(a_oReplace);
    }
    oResult.append(a_oText, nStart, std::string::npos);
    return oResult;
}

std::vector<std::string> SplitLines(std::string_view a_oText) {
    std::vector<std::string> oLines;
    std::size_t nStart = 0;
    for (std::size_t i = 0; i < a_oText.size(); ++i) {
        if (a_oText[i] != '\r' && a_oText[i] != '\n') continue;
        oLines.emplace_back(a_oText.substr(nStart, i - nStart));
        // Takes "\r\n" as one break, so "a\r\nb" gives two lines without an empty one between
        // them.
        if (a_oText[i] == '\r' && i + 1 < a_oText.size() && a_oText[i + 1] == '\n') ++i;
        nStart = i + 1;
    }
    // Adds a last line that has no break: "a\nb" gives "a" and "b", "a\n" only "a", and "a\n\n"
    // gives "a" and an empty line.
    if (nStart < a_oText.size()) oLines.emplace_back(a_oText.substr(nStart));
    return oLines;
}

bool ShouldCopy(const fs::path& a_oSrc, const fs::path& a_oDest, bool a_bIsOverwrite) {
    // IsExistsFile also counts queued writes, so a source not yet on the disk can be copied, and a
    // destination still waiting is protected when overwriting is off.
    return Func::IsExistsFile(a_oSrc) && (a_bIsOverwrite || !Func::IsExistsFile(a_oDest));
}

// Looks at the bytes in place without a copy, so they must outlive the view.
std::string_view AsText(std::span<const std::uint8_t> a_oBytes) {
    return {reinterpret_cast<const char*>(a_oBytes.data()), a_oBytes.size()};
}

} // namespace

bool Func::IsExistsFile(const fs::path& a_oFilepath) {
    return Func::GetPathKind(a_oFilepath) == Func::EPathKind::FILE ||
           CSaveQueue::Instance().PendingText(a_oFilepath).has_value();
}

std::optional<std::string> Func::ReadStringUpTo(const fs::path& a_oFilepath, std::size_t a_nMaxSize) {
    return ReadNewest(a_oFilepath, a_nMaxSize);
}

std::string Func::ReadString(const fs::path& a_oFilepath) {
    return ReadNewest(a_oFilepath).value_or(std::string());
}

std::vector<std::uint8_t> Func::ReadBytes(const fs::path& a_oFilepath) {
    std::string oText = ReadString(a_oFilepath);
    return std::vector<std::uint8_t>(oText.begin(), oText.end());
}

std::unique_ptr<std::ifstream> Func::GetReadStream(const fs::path& a_oFilepath) {
    // The stream reads the disk itself and cannot see a queued text, so that text has to land
    // first.
    CSaveQueue::Instance().Wait(a_oFilepath);
    if (!IsExistsFile(a_oFilepath)) return nullptr;
    auto oStream = std::make_unique<std::ifstream>(a_oFilepath, std::ios::binary);
    if (!*oStream) FailFile("cannot open", a_oFilepath, ErrnoText());
    return oStream;
}

std::vector<std::string> Func::ReadStringLines(const fs::path& a_oFilepath) {
    return SplitLines(ReadString(a_oFilepath));
}

std::optional<std::vector<std::uint8_t>> Func::ReadSecurityBytes(const fs::path& a_oFilepath,
                                                                 std::size_t a_nMaxSize) {
    // The limit applies to the stored text, not to the decoded bytes: 400 Base64 characters hold
    // at most 300 bytes.
    std::optional<std::string> oText = ReadNewest(a_oFilepath, a_nMaxSize);
    if (!oText) return std::nullopt;
    std::string_view oView = *oText;
    if (oView.starts_with("\xEF\xBB\xBF")) oView.remove_prefix(3);
    return CBase64::Decode(oView);
}

std::string Func::ReadSecurityString(const fs::path& a_oFilepath) {
    std::optional<std::vector<std::uint8_t>> oBytes = ReadSecurityBytes(a_oFilepath);
    // A missing file and an empty one look the same here; ReadSecurityBytes tells them apart.
    return oBytes ? std::string(oBytes->begin(), oBytes->end()) : std::string();
}

bool Func::IsEqualsFile(const fs::path& a_oFilepathA, const fs::path& a_oFilepathB) {
    // Queued texts are compared as well, and two missing files count as equal.
    return ReadString(a_oFilepathA) == ReadString(a_oFilepathB);
}

std::unique_ptr<std::ofstream> Func::GetWriteStream(const fs::path& a_oFilepath,
                                                    bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                                                    std::string_view a_oBackupDirectoryName) {
    PrepareWrite(a_oFilepath, a_bIsAutoCreateDirectory, a_bIsAutoBackup, a_oBackupDirectoryName);
    CSaveQueue::Instance().Wait(a_oFilepath);
    // A stream would write through a link; a whole-file write replaces the link instead.
    if (Func::GetPathKind(a_oFilepath) == Func::EPathKind::LINK)
        FailFile("refusing to write", a_oFilepath, "it is a symbolic link, which the game does not follow");
    auto oStream = std::make_unique<std::ofstream>(a_oFilepath, std::ios::binary | std::ios::trunc);
    if (!*oStream) FailFile("cannot open", a_oFilepath, ErrnoText());
    return oStream;
}

void Func::WriteBytes(const fs::path& a_oFilepath, std::span<const std::uint8_t> a_oBytes,
                      bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                      std::string_view a_oBackupDirectoryName) {
    WriteString(a_oFilepath, AsText(a_oBytes), a_bIsAutoCreateDirectory, a_bIsAutoBackup,
                a_oBackupDirectoryName);
}

void Func::WriteString(const fs::path& a_oFilepath, std::string_view a_oText, bool a_bIsAutoCreateDirectory,
                       bool a_bIsAutoBackup, std::string_view a_oBackupDirectoryName) {
    PrepareWrite(a_oFilepath, a_bIsAutoCreateDirectory, a_bIsAutoBackup, a_oBackupDirectoryName);
    ReplaceWhole(a_oFilepath, a_oText);
}

void Func::WriteSecurityBytes(const fs::path& a_oFilepath, std::span<const std::uint8_t> a_oBytes,
                              bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                              std::string_view a_oBackupDirectoryName) {
    WriteString(a_oFilepath, CBase64::Encode(a_oBytes), a_bIsAutoCreateDirectory, a_bIsAutoBackup,
                a_oBackupDirectoryName);
}

void Func::WriteSecurityBytesQueued(const fs::path& a_oFilepath, std::span<const std::uint8_t> a_oBytes) {
    CSaveQueue::Instance().Write(a_oFilepath, CBase64::Encode(a_oBytes)); // its writer makes the folder
}

void Func::WriteSecurityString(const fs::path& a_oFilepath, std::string_view a_oText,
                               bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                               std::string_view a_oBackupDirectoryName) {
    std::span<const std::uint8_t> oBytes(reinterpret_cast<const std::uint8_t*>(a_oText.data()),
                                         a_oText.size());
    WriteSecurityBytes(a_oFilepath, oBytes, a_bIsAutoCreateDirectory, a_bIsAutoBackup,
                       a_oBackupDirectoryName);
}

std::filesystem::path Func::CreateDirectory(const fs::path& a_oDirectoryPath) {
    Guard("cannot create directory", a_oDirectoryPath, [&] {
        Func::CheckWriteGuard(a_oDirectoryPath);
        return fs::create_directories(a_oDirectoryPath);
    });
    return a_oDirectoryPath;
}

void Func::CopyFile(const fs::path& a_oSrcFilepath, const fs::path& a_oDestFilepath, bool a_bIsOverwrite) {
    if (!ShouldCopy(a_oSrcFilepath, a_oDestFilepath, a_bIsOverwrite)) return;
    // ReadNewest may take the text from the queue, so a copy made right after a queued save holds
    // the new state.
    WriteString(a_oDestFilepath, ReadNewest(a_oSrcFilepath).value_or(std::string()), true, false, "");
}

void Func::CopyFile(const fs::path& a_oSrcFilepath, const fs::path& a_oDestFilepath,
                    std::string_view a_oIgnoreText, bool a_bIsOverwrite) {
    if (!ShouldCopy(a_oSrcFilepath, a_oDestFilepath, a_bIsOverwrite)) return;
    std::string oText;
    for (const std::string& oLine : ReadStringLines(a_oSrcFilepath)) {
        // An empty ignore text is found in every line, so the copy is then empty.
        if (oLine.find(a_oIgnoreText) != std::string::npos) continue;
        oText += oLine;
        // Every kind of line break becomes "\n", and a last line without one gains it.
        oText += '\n';
    }
    WriteString(a_oDestFilepath, oText, true, false, "");
}

void Func::CopyFile(const fs::path& a_oSrcFilepath, const fs::path& a_oDestFilepath,
                    std::string_view a_oSearchText, std::string_view a_oReplaceText, bool a_bIsOverwrite) {
    if (!ShouldCopy(a_oSrcFilepath, a_oDestFilepath, a_bIsOverwrite)) return;
    std::string oText;
    for (std::string oLine : ReadStringLines(a_oSrcFilepath)) {
        // With an empty search text or two equal texts there is nothing to change, and the line is
        // copied as it is.
        if (!oLine.empty() && !a_oSearchText.empty() && a_oSearchText != a_oReplaceText) {
            // A replacement that holds the search text would only grow with every pass.
            const int nPasses =
                a_oReplaceText.find(a_oSearchText) != std::string_view::npos ? 1 : MAX_REPLACE_PASSES;
            // A pass can form the search text anew, hence the repetition: "aa" to "a" makes "aaaa"
            // first "aa", then "a", and stops there.
            for (int i = 0; i < nPasses && oLine.find(a_oSearchText) != std::string::npos; ++i) {
                oLine = ReplaceAll(std::move(oLine), a_oSearchText, a_oReplaceText);
            }
        }
        oText += oLine;
        oText += '\n';
    }
    WriteString(a_oDestFilepath, oText, true, false, "");
}

void Func::CopyDirectory(const fs::path& a_oSrcPath, const fs::path& a_oDestPath, bool a_bIsOverwrite) {
    std::error_code oError;
    if (!fs::is_directory(a_oSrcPath, oError)) return;
    Guard("cannot copy directory", a_oSrcPath, [&] {
        // Without overwriting, an existing destination is merged into: CopyFile keeps the files
        // already there and adds the missing ones.
        if (a_bIsOverwrite || !fs::exists(a_oDestPath)) {
            fs::remove_all(a_oDestPath);
            fs::create_directories(a_oDestPath);
        }
        for (const fs::directory_entry& oEntry : fs::directory_iterator(a_oSrcPath)) {
            const fs::path oDest = a_oDestPath / oEntry.path().filename();
            // Entries that are neither directory nor regular file, such as sockets, are left out.
            if (oEntry.is_directory())
                CopyDirectory(oEntry.path(), oDest, a_bIsOverwrite);
            else if (oEntry.is_regular_file())
                CopyFile(oEntry.path(), oDest, a_bIsOverwrite);
        }
    });
}

void Func::RemoveDirectory(const fs::path& a_oDirectoryPath, bool a_bIsRecursive) {
    std::error_code oError;
    if (!fs::is_directory(a_oDirectoryPath, oError)) return;
    Guard("cannot remove directory", a_oDirectoryPath, [&] {
        if (a_bIsRecursive)
            fs::remove_all(a_oDirectoryPath);
        else
            fs::remove(a_oDirectoryPath);
    });
}

std::string Func::GetBackupFilename(const std::string& a_oFilename, const std::string& a_oTimeStamp) {
    // With the stamp S, "save.dat" becomes "save (S).dat", and "save.save" becomes "save (S).save
    // (S)", since the extension matches as well.
    const std::string oName = fs::path(a_oFilename).stem().string();
    return ReplaceAll(a_oFilename, oName,
                      fmt::format(fmt::runtime(KDefine::B_FILENAME_FORMAT_BACKUP), oName, a_oTimeStamp));
}
