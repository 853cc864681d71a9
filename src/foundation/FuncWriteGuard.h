#pragma once
// The check every write of a file the game keeps passes first: Func::ReplaceFile and the
// creation of the folders such files go in. The holder of the writable folder's lock
// installs a guard that refuses the paths inside its folder once the path no longer names
// the folder it locked (moved away, or replaced by another), so that the game neither
// recreates the folder nor writes into someone else's (see CWritableDirLock). Without a
// guard every write passes. Any thread; the guard is called with no lock held.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Func {

// None when the path may be written, else the reason it may not.
using WriteGuard = std::function<std::optional<std::string>(const std::filesystem::path&)>;

// Installs the guard (none removes it).
void SetWriteGuard(WriteGuard a_oGuard);
// The installed guard's reason to refuse a write of the path (a file or a folder); none
// when it may be written.
std::optional<std::string> WriteRefusal(const std::filesystem::path& a_oPath);
// Throws std::filesystem::error (a std::system_error whose code names the refusal) when
// the path may not be written.
void CheckWriteGuard(const std::filesystem::path& a_oPath);

} // namespace Func
