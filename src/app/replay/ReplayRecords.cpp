#include "app/replay/ReplayRecords.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/FuncBackup.h"
#include "data/storage/KDataDefine.h"
#include "foundation/FuncNoFollow.h"
#include "foundation/FuncReplaceFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace kestrova {
namespace fs = std::filesystem;

namespace {

// What the game reads of a file over its bound: nothing, so any such file will do.
std::string OversizedBytes() {
    return std::string(KDefine::B_MAX_SIZE_SAVE_FILE + 1, ' ');
}

// The file's bytes as the game reads them: none when it is larger than the game reads, or a
// symbolic link, which the game does not read either.
std::optional<std::string> ReadRecord(const fs::path& a_oPath) {
    Func::STFileText read = Func::ReadFileNoFollow(a_oPath, KDefine::B_MAX_SIZE_SAVE_FILE);
    if (read.m_eResult != Func::STFileText::EResult::READ) return std::nullopt;
    return std::move(read.m_oText);
}

} // namespace

std::vector<ReplayRecordFile> ReadRecordFiles(const fs::path& a_oDir) {
    std::vector<ReplayRecordFile> files;
    for (const std::string& name : ReplayRecordNames()) {
        const fs::path path = a_oDir / name;
        const Func::EPathKind kind = Func::GetPathKind(path);
        if (kind == Func::EPathKind::FILE || kind == Func::EPathKind::LINK)
            files.push_back({name, ReadRecord(path)});
    }
    return files;
}

void LayInRecordFiles(const fs::path& a_oDir, const std::vector<ReplayRecordFile>& a_oFiles) {
    fs::create_directories(a_oDir);
    // Every file to give way is kept as a backup before any is replaced, so a file that can
    // be kept nowhere stops the replay with the folder as it was.
    struct Change {
        fs::path path;
        const ReplayRecordFile* listed; // none: the file goes
    };
    std::vector<Change> changes;
    for (const std::string& name : ReplayRecordNames()) {
        const fs::path path = a_oDir / name;
        const auto listed = std::find_if(a_oFiles.begin(), a_oFiles.end(),
                                         [&](const ReplayRecordFile& f) { return f.name == name; });
        const Func::EPathKind kind = Func::GetPathKind(path);
        if (kind == Func::EPathKind::LINK)
            throw std::system_error(
                ELOOP, std::generic_category(),
                fmt::format("{} is a symbolic link, which the game does not follow: it is left in place",
                            path.string()));
        // Two files over the bound read the same to the game: the one in place stays.
        if (kind == Func::EPathKind::FILE && listed != a_oFiles.end() && ReadRecord(path) == listed->bytes)
            continue;
        if (kind == Func::EPathKind::NONE && listed == a_oFiles.end()) continue;
        try {
            if (kind != Func::EPathKind::NONE) Func::Backup(path, KDefine::B_DIR_NAME_BACKUP);
        } catch (const CSaveFileError& e) {
            throw CSaveFileError(fmt::format("{}: {} is left in place", e.what(), path.string()));
        }
        changes.push_back({path, listed != a_oFiles.end() ? &*listed : nullptr});
    }
    for (const Change& change : changes) {
        if (change.listed)
            Func::ReplaceFile(change.path, change.listed->bytes ? *change.listed->bytes : OversizedBytes());
        else
            fs::remove(change.path);
    }
}

} // namespace kestrova
