#include "data/storage/FuncBackup.h"

#include "data/records/STDateTime.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "foundation/Func.h"
#include "foundation/FuncNoFollow.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <system_error>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The longest file name most file systems take.
constexpr std::size_t MAX_NAME_LENGTH = 255;
// Copies of one file within one second before a backup gives up.
constexpr int MAX_SERIAL = 9999;

// "yyyy_MM_dd HH_mm_ss", digits in place of the letters.
bool IsTimeStamp(std::string_view a_oText) {
    constexpr std::string_view PATTERN = "dddd_dd_dd dd_dd_dd";
    if (a_oText.size() != PATTERN.size()) return false;
    for (std::size_t i = 0; i < PATTERN.size(); ++i) {
        const bool bIsDigit = a_oText[i] >= '0' && a_oText[i] <= '9';
        if (PATTERN[i] == 'd' ? !bIsDigit : a_oText[i] != PATTERN[i]) return false;
    }
    return true;
}

// The time part of a copy's name: the stamp, then the serial from the second copy on.
std::string TimePart(const std::string& a_oTimeStamp, int a_nSerial) {
    return a_nSerial == 1 ? a_oTimeStamp : fmt::format("{0} {1}", a_oTimeStamp, a_nSerial);
}

template <typename F>
auto Guard(F&& a_oCall) {
    try {
        return a_oCall();
    } catch (const std::system_error& oError) {
        throw CSaveFileError(oError.what());
    }
}

// The text to copy: none when there is no file.
std::optional<std::string> ReadSource(const fs::path& a_oPath) {
    try {
        return Func::ReadStringUpTo(a_oPath, KDefine::B_MAX_SIZE_SAVE_FILE);
    } catch (const CSaveFileTooLargeError& oError) {
        throw CSaveFileTooLargeError(
            fmt::format("{0}, more than the game reads: it is not copied", oError.what()));
    }
}

// A name for a copy made now that nothing in the folder has yet.
std::string FreeName(const fs::path& a_oDir, const std::string& a_oFilename) {
    const std::string oStamp = STDateTime::NowLocal().ToString(KDefine::B_NAME_FORMAT_BACKUP);
    for (int nSerial = 1; nSerial <= MAX_SERIAL; ++nSerial) {
        std::string oName = Func::GetBackupFilename(a_oFilename, TimePart(oStamp, nSerial));
        if (Func::GetPathKind(a_oDir / oName) == Func::EPathKind::NONE &&
            !CSaveQueue::Instance().PendingText(a_oDir / oName))
            return oName;
    }
    throw CSaveFileError(fmt::format("{0} copies of {1} in one second", MAX_SERIAL, a_oFilename));
}

// Removes the copies beyond the newest few of each file and beyond the folder's size, oldest
// first. The copy just made counts as the newest of its file, whatever the clock said when it
// was named (a replay's clock may lie in the past).
void Rotate(const fs::path& a_oDir, const std::string& a_oNewName) {
    struct STCopy {
        Func::STFolderFile m_stFile;
        Func::STBackupName m_stName;
        bool m_bIsNew;
    };
    std::vector<STCopy> oCopies;
    for (Func::STFolderFile& stFile : Func::ListFilesNoFollow(a_oDir)) {
        if (std::optional<Func::STBackupName> oName = Func::ParseBackupName(stFile.m_oName)) {
            const bool bIsNew = stFile.m_oName == a_oNewName;
            oCopies.push_back({std::move(stFile), std::move(*oName), bIsNew});
        }
    }
    std::sort(oCopies.begin(), oCopies.end(), [](const STCopy& a_stLhs, const STCopy& a_stRhs) {
        return std::tie(a_stLhs.m_bIsNew, a_stLhs.m_stName.m_oTimeStamp, a_stLhs.m_stName.m_nSerial,
                        a_stLhs.m_stFile.m_oName) > std::tie(a_stRhs.m_bIsNew, a_stRhs.m_stName.m_oTimeStamp,
                                                             a_stRhs.m_stName.m_nSerial,
                                                             a_stRhs.m_stFile.m_oName);
    });

    std::map<std::string, std::size_t> oCounts; // copies kept so far, by file
    std::vector<const STCopy*> oKept;
    std::uintmax_t nTotal = 0;
    for (const STCopy& stCopy : oCopies) {
        std::size_t& nCount = oCounts[stCopy.m_stName.m_oFilename];
        if (nCount == KDefine::B_MAX_NUM_BACKUPS_PER_FILE) {
            Func::RemoveFileNoFollow(a_oDir, stCopy.m_stFile.m_oName);
            continue;
        }
        ++nCount;
        oKept.push_back(&stCopy);
        nTotal += stCopy.m_stFile.m_nSize;
    }
    for (auto oIter = oKept.rbegin(); oIter != oKept.rend() && nTotal > KDefine::B_MAX_SIZE_BACKUP_DIR;
         ++oIter) {
        const STCopy& stCopy = **oIter;
        // Walking from the oldest, the last copy of a file left is its newest: it stays.
        if (oCounts[stCopy.m_stName.m_oFilename] == 1) continue;
        --oCounts[stCopy.m_stName.m_oFilename];
        Func::RemoveFileNoFollow(a_oDir, stCopy.m_stFile.m_oName);
        nTotal -= stCopy.m_stFile.m_nSize;
    }
}

} // namespace

std::optional<Func::STBackupName> Func::ParseBackupName(std::string_view a_oName) {
    if (a_oName.size() > MAX_NAME_LENGTH) return std::nullopt;
    // The name before the time may itself hold " (": try each opening in turn.
    for (std::size_t nOpen = a_oName.find(" ("); nOpen != std::string_view::npos;
         nOpen = a_oName.find(" (", nOpen + 1)) {
        std::size_t nAt = nOpen + 2;
        const std::string_view oStamp = a_oName.substr(nAt, 19);
        if (nOpen == 0 || !IsTimeStamp(oStamp)) continue;
        nAt += oStamp.size();
        int nSerial = 1;
        if (nAt < a_oName.size() && a_oName[nAt] == ' ') {
            nSerial = 0;
            for (++nAt;
                 nAt < a_oName.size() && a_oName[nAt] >= '0' && a_oName[nAt] <= '9' && nSerial <= MAX_SERIAL;
                 ++nAt)
                nSerial = nSerial * 10 + (a_oName[nAt] - '0');
            if (nSerial < 2 || nSerial > MAX_SERIAL) continue;
        }
        if (nAt >= a_oName.size() || a_oName[nAt] != ')') continue;
        STBackupName stName{std::string(a_oName.substr(0, nOpen)) + std::string(a_oName.substr(nAt + 1)),
                            std::string(oStamp), nSerial};
        // Only a name the game would give: leading zeros in the serial, or a name whose
        // file part occurs twice, are someone else's.
        if (GetBackupFilename(stName.m_oFilename, TimePart(stName.m_oTimeStamp, nSerial)) == a_oName)
            return stName;
    }
    return std::nullopt;
}

fs::path Func::Backup(const fs::path& a_oFilepath, std::string_view a_oBackupDirectoryName) {
    const std::optional<std::string> oText = ReadSource(a_oFilepath);
    if (!oText) return {};
    const fs::path oDir =
        a_oFilepath.parent_path() /
        (a_oBackupDirectoryName.empty() ? KDefine::B_DIR_NAME_BACKUP : a_oBackupDirectoryName);
    if (Func::GetPathKind(oDir) == Func::EPathKind::LINK)
        throw CSaveFileError(fmt::format(
            "the backup folder {0} is a symbolic link, which the game does not follow", oDir.string()));
    Guard([&] { Func::CreateFolderNoFollow(oDir); });
    const std::string oName = FreeName(oDir, a_oFilepath.filename().string());
    WriteString(oDir / oName, *oText, false, false, "");
    try {
        Rotate(oDir, oName);
    } catch (const std::system_error& oError) {
        Func::ShowLogWarning("the backup folder {0} is not rotated: {1}", oDir.string(), oError.what());
    }
    return oDir / oName;
}
