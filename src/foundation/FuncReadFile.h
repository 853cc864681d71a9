#pragma once
// Whole-file reads with a size bound, the one way the game reads a file from outside (its
// records, scripts, replays): an endless stream is refused as soon as it passes the bound,
// and so is a directory. The operating system's side is in FuncReadFilePosix.cpp and
// FuncReadFileWindows.cpp.
#include <cstddef>
#include <filesystem>
#include <string>

namespace Func {

struct SReadFileResult {
    enum class EError { NONE, OPEN, READ, TOO_LARGE };
    std::string m_oText; // the bytes; empty unless read whole
    EError m_eError = EError::NONE;
    std::string m_oWhy; // the system's reason, for OPEN and READ
};

// Reads the file or stream whole, or stops at an error: TOO_LARGE as soon as it is known
// to hold more than a_nMaxBytes (by its size, or while reading one that grows), without
// reading on.
SReadFileResult ReadFileUpTo(const std::filesystem::path& a_oPath, std::size_t a_nMaxBytes);

} // namespace Func
