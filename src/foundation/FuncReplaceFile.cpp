#include "foundation/FuncReplaceFile.h"

#include <fmt/format.h>

#include <random>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TEMP_SUFFIX = ".tmp";
constexpr std::size_t TEMP_TAG_LENGTH = 16;

// Lower case only, as the "x" format writes it.
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

fs::path Func::ReplaceTempPathFor(const fs::path& a_oPath) {
    thread_local std::mt19937_64 s_oRandom(std::random_device{}());
    fs::path oTemp = a_oPath;
    oTemp += fmt::format(".{0:016x}{1}", s_oRandom(), TEMP_SUFFIX);
    return oTemp;
}

bool Func::IsReplaceTempName(std::string_view a_oFilename) {
    constexpr std::size_t nTail = 1 + TEMP_TAG_LENGTH + TEMP_SUFFIX.size();
    // The tail is 1 + 16 + 4 = 21 characters, and at least one must precede it.
    // "Log.txt.0123456789abcdef.tmp" has 28, so its tag starts at index 7.
    if (a_oFilename.size() <= nTail || !a_oFilename.ends_with(TEMP_SUFFIX)) return false;
    const std::string_view oTag = a_oFilename.substr(a_oFilename.size() - nTail, 1 + TEMP_TAG_LENGTH);
    if (oTag[0] != '.') return false;
    for (char c : oTag.substr(1)) {
        if (!IsHexDigit(c)) return false;
    }
    return true;
}

void Func::RemoveStaleTempFiles(const fs::path& a_oDirectory) {
    std::error_code oError;
    fs::recursive_directory_iterator oIter(a_oDirectory, fs::directory_options::skip_permission_denied,
                                           oError);
    for (; !oError && oIter != fs::recursive_directory_iterator(); oIter.increment(oError)) {
        const fs::directory_entry& oEntry = *oIter;
        // Kept apart from oError so that one unreadable entry does not end the walk.
        std::error_code oStatusError;
        if (oEntry.is_symlink(oStatusError) || !oEntry.is_regular_file(oStatusError)) continue;
        if (IsReplaceTempName(oEntry.path().filename().string())) fs::remove(oEntry.path(), oStatusError);
    }
}
