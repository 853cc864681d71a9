#pragma once
// File-system calls for the game's own folder that never follow a symbolic link: what is at a
// path itself, reading a file, making a folder, listing a folder's files and removing one.
// A link put in the folder (to a file or a folder elsewhere) is refused by these calls, so the
// game never reads an outside file as its own, nor writes, rotates or deletes through a link.
// Only the last component of a path is guarded: the folders above it are the player's
// choice (a data folder may well be a link to another disk).
//
// Failures other than the ones each call names throw std::system_error ("cannot read <path>").
// The operating system's side is in FuncNoFollowPosix.cpp and FuncNoFollowWindows.cpp.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Func {

enum class EPathKind { NONE, FILE, DIRECTORY, LINK, OTHER };

// What is at the path itself: LINK for a symbolic link whatever it points to, NONE when
// nothing is there, OTHER also for a path that cannot be examined.
EPathKind GetPathKind(const std::filesystem::path& a_oPath) noexcept;

// A read of a file by ReadFileNoFollow: READ with the text, or why there is none.
struct STFileText {
    enum class EResult { READ, MISSING, LINK, NOT_FILE, TOO_LARGE };
    EResult m_eResult = EResult::MISSING;
    std::string m_oText;
};

// The bytes of the regular file at the path, opened without following a link and without
// waiting on a pipe: LINK for a link, NOT_FILE for a folder, pipe or device, TOO_LARGE as soon
// as the file is known to hold more than a_nMaxSize bytes (by its size, or while reading a
// file that grows), without reading on.
STFileText ReadFileNoFollow(const std::filesystem::path& a_oPath, std::size_t a_nMaxSize);

// Makes the folder unless one is there (its parent must exist). A link or any other kind of
// file at the path throws std::system_error (ELOOP, ENOTDIR).
void CreateFolderNoFollow(const std::filesystem::path& a_oFolder);

// One regular file of a folder.
struct STFolderFile {
    std::string m_oName;
    std::uintmax_t m_nSize = 0;
};
// At most this many files are listed from one folder, so that a folder filled by someone
// else cannot fill the memory.
inline constexpr std::size_t MAX_LISTED_FILES = 10000;
// The regular files of the folder (links, folders and other entries in it are left out),
// the folder opened without following a link: a link there throws std::system_error (ELOOP).
std::vector<STFolderFile> ListFilesNoFollow(const std::filesystem::path& a_oFolder);

// Removes the regular file of that name from the folder, which is opened without following a
// link; anything else of that name (a link, a folder) is left, and a name already gone is
// not an error.
void RemoveFileNoFollow(const std::filesystem::path& a_oFolder, const std::string& a_oName);

} // namespace Func
