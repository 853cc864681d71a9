#pragma once
// Backups of the game's files before they are replaced, in a backup folder beside the file.
//
// A copy is named after the file and the local time it was made (see GetBackupFilename):
// "UserInfo (2024_03_09 07_05_03).bytes", and a further copy within the same second takes the
// next free serial after the time: "UserInfo (2024_03_09 07_05_03 2).bytes", so no copy
// replaces another. After each copy the folder keeps the newest B_MAX_NUM_BACKUPS_PER_FILE
// copies of each file, by the time in their names, and at most B_MAX_SIZE_BACKUP_DIR bytes
// of copies in all (the oldest go first; the newest copy of each file stays). Only files
// named as the game names its copies are ever removed: anything else there is left alone.
//
// Neither the file, the backup folder nor a copy is reached through a symbolic link (see
// FuncNoFollow).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Func {

// A copy's name taken apart.
struct STBackupName {
    std::string m_oFilename;  // the name of the file copied: "UserInfo.bytes"
    std::string m_oTimeStamp; // when: "2024_03_09 07_05_03"
    int m_nSerial = 1;        // 2, 3, ... for the further copies of that second
};
// The parts of a name the game gives its copies; none for any other name.
std::optional<STBackupName> ParseBackupName(std::string_view a_oName);

// Copies the file at the path (or the text of a write of it still waiting in the save queue)
// into the backup folder, the file's folder joined with a_oBackupDirectoryName ("Backup" when
// that is empty), made when missing; then rotates the folder. Returns the copy's path, or an
// empty path when there is no file to copy. When no copy can be made, CSaveFileError is thrown
// and nothing is removed: the file or the folder is a symbolic link, the file is larger than
// B_MAX_SIZE_SAVE_FILE (CSaveFileTooLargeError; it is not read), or the disk fails. A copy made
// but not rotated away is logged as a warning only.
std::filesystem::path Backup(const std::filesystem::path& a_oFilepath,
                             std::string_view a_oBackupDirectoryName);

} // namespace Func
