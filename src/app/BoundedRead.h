#pragma once
// Whole-file reads of outside files with a size bound: an endless stream such as
// /dev/zero is refused once it passes the bound, and so is a directory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace kestrova {

struct BoundedReadResult {
    std::string text;
    std::string error; // "cannot read WHAT FILE: why"; empty when read
};
// Reads any readable file or stream up to a_nMaxBytes; a_pWhat names the file in errors.
BoundedReadResult ReadFileUpTo(const std::filesystem::path& a_oPath, std::size_t a_nMaxBytes,
                               const char* a_pWhat);

} // namespace kestrova
