#pragma once
// The window's placement kept between runs: Window.json in the data folder, beside the
// records but not one of them. A small JSON object, read with a size bound and checked
// field by field; written whole through Func::ReplaceFile.
#include "engine/core/Backend.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

inline constexpr std::size_t kMaxWindowStateBytes = 4096;

struct WindowStateRead {
    std::optional<eng::WindowPlacement> placement; // none: no file, or a bad one
    std::string error;                             // why a file was refused; empty otherwise
};

// The placement in the text; a refusal says why (not JSON, a field missing or out of range).
WindowStateRead ParseWindowState(std::string_view a_oText);
std::string WindowStateText(const eng::WindowPlacement& a_oPlacement);

// Reads the file; a file that is refused is removed (the window opens at its default
// place and the next save writes a good file), and the reason is given back.
WindowStateRead LoadWindowState(const std::filesystem::path& a_oPath);
// Writes the file; false (reason on stderr) when it cannot.
bool SaveWindowState(const std::filesystem::path& a_oPath, const eng::WindowPlacement& a_oPlacement);

} // namespace kestrova
