#pragma once
// Whole-file replacement, the one way the game writes a file it keeps (records, the log):
// the bytes go to a temporary file beside the target, which is renamed over the target once
// it is complete and flushed to the device. A reader, or a run killed at any point, sees
// either the previous file or the new one, never a part of either. The operating system's
// side is in FuncReplaceFilePosix.cpp and FuncReplaceFileWindows.cpp.
#include <filesystem>
#include <string_view>

namespace Func {

// Replaces the file with the bytes. The temporary file is created exclusively under a name
// no other writer uses ("<name>.<16 hex digits>.tmp"), never through a symbolic link, so
// writers of one path in other threads or processes cannot truncate each other's bytes. A
// failure removes the temporary file, leaves the previous file as it was and throws
// std::system_error ("cannot create <path>", "cannot write", "cannot flush", "cannot replace";
// a path the write guard refuses, see FuncWriteGuard.h, before anything is touched).
void ReplaceFile(const std::filesystem::path& a_oFilepath, std::string_view a_oData);

// A fresh temporary name beside the file, of the form IsReplaceTempName knows.
std::filesystem::path ReplaceTempPathFor(const std::filesystem::path& a_oPath);

// True for the names ReplaceFile gives its temporary files.
bool IsReplaceTempName(std::string_view a_oFilename);

// Removes the temporary files a run killed during a write left in the directory and its
// subdirectories (symbolic links are not followed). Only safe while no other process writes
// there, that is while holding the folder's lock.
void RemoveStaleTempFiles(const std::filesystem::path& a_oDirectory);

} // namespace Func
