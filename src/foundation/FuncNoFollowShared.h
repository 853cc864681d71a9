#pragma once
// What the two systems' sides of FuncNoFollow share (not for other callers).
#include <filesystem>
#include <string_view>

namespace Func::NoFollow {

// Throws a std::system_error of the errno value naming what failed and the path.
[[noreturn]] void Fail(std::string_view a_oWhat, const std::filesystem::path& a_oPath, int a_nErrno);
// A folder creation found something at the path: a folder is fine; a link or anything
// else fails.
void RequireFolderThere(const std::filesystem::path& a_oFolder);

} // namespace Func::NoFollow
