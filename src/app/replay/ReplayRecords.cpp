/*
 * Moves record files between the writable folder and a replay's list. Both directions walk the
 * fixed ReplayRecordNames, so a listed name outside that set is never used as a path. ReadRecord
 * serves both: it collects the files for a recording, and tells a replay which ones already match
 * and can stay untouched.
 */
#include "app/replay/ReplayRecords.h"

#include "app/BoundedRead.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "foundation/FuncReplaceFile.h"

#include <algorithm>
#include <system_error>

namespace kestrova {
namespace fs = std::filesystem;

namespace {

// What the game reads of a file over its bound: nothing, so any such file will do.
std::string OversizedBytes() {
    return std::string(KDefine::B_MAX_SIZE_SAVE_FILE + 1, ' ');
}

// The file's bytes, or none when it is larger than the game reads.
std::optional<std::string> ReadRecord(const fs::path& a_oPath) {
    // An oversized file is recognised by its size alone, without loading it.
    if (fs::file_size(a_oPath) > KDefine::B_MAX_SIZE_SAVE_FILE) return std::nullopt;
    // The limit is one byte past the bound, so a file that grew after the size check can still be
    // told from one that just fits.
    BoundedReadResult read = ReadFileUpTo(a_oPath, KDefine::B_MAX_SIZE_SAVE_FILE + 1, "record");
    if (!read.error.empty())
        throw fs::filesystem_error(read.error, a_oPath, std::make_error_code(std::errc::io_error));
    if (read.text.size() > KDefine::B_MAX_SIZE_SAVE_FILE) return std::nullopt; // grew meanwhile
    return std::move(read.text);
}

} // namespace

std::vector<ReplayRecordFile> ReadRecordFiles(const fs::path& a_oDir) {
    std::vector<ReplayRecordFile> files;
    for (const std::string& name : ReplayRecordNames()) {
        const fs::path path = a_oDir / name;
        if (!fs::is_regular_file(path)) continue;
        files.push_back({name, ReadRecord(path)});
    }
    return files;
}

void LayInRecordFiles(const fs::path& a_oDir, const std::vector<ReplayRecordFile>& a_oFiles) {
    fs::create_directories(a_oDir);
    for (const std::string& name : ReplayRecordNames()) {
        const fs::path path = a_oDir / name;
        const auto listed = std::find_if(a_oFiles.begin(), a_oFiles.end(),
                                         [&](const ReplayRecordFile& f) { return f.name == name; });
        // symlink_status looks at the entry itself, so a link whose target is gone still counts as
        // present.
        const bool exists = fs::exists(fs::symlink_status(path));
        // An oversized entry has no bytes to compare, so it never counts as the same and its file
        // is always rewritten.
        const bool same = exists && listed != a_oFiles.end() && listed->bytes && fs::is_regular_file(path) &&
                          ReadRecord(path) == listed->bytes;
        if (same) continue;
        // The backup has to come before the replacement or removal below, while the old content is
        // still there.
        if (exists) Func::Backup(path, KDefine::B_DIR_NAME_BACKUP);
        if (listed != a_oFiles.end())
            Func::ReplaceFile(path, listed->bytes ? *listed->bytes : OversizedBytes());
        else if (exists)
            fs::remove(path);
    }
}

} // namespace kestrova
