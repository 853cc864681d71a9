#pragma once
// The record files of the writable folder as a replay carries them: read before a recorded
// run's first frame, and laid in before a replay's first frame.
#include "app/replay/ReplayFile.h"

#include <filesystem>
#include <vector>

namespace kestrova {

// The record files present in the folder (a file larger than the game reads, or a symbolic
// link, which the game does not read either, is kept as oversized, unread). Throws
// std::system_error when one cannot be read.
std::vector<ReplayRecordFile> ReadRecordFiles(const std::filesystem::path& a_oDir);

// Makes the folder's record files those of the list: writes each listed file (an
// oversized one as a file just over the game's bound) and removes the others. A file that
// differs from the replay's is first copied to the folder's backups, so a replay never
// loses a player's records. Throws std::system_error (std::filesystem::filesystem_error and
// CSaveFileError among them), leaving the rest in place, when a record is a symbolic link,
// cannot be copied to the backups (see Func::Backup), written or removed.
void LayInRecordFiles(const std::filesystem::path& a_oDir, const std::vector<ReplayRecordFile>& a_oFiles);

} // namespace kestrova
