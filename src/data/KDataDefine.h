#pragma once
// Constants of the saved data: record versions, save file names and the folder of backups.
#include <cstddef>
#include <string_view>

struct KDataDefine {
    // Every record class is built with this version. It is written and read back, never compared.
    static constexpr std::string_view G_VERSION_APP_INFO = "1.0.0";
    static constexpr std::string_view G_VERSION_USER_INFO = "1.0.0";
    static constexpr std::string_view G_VERSION_GAME_INFO = "1.0.0";
    static constexpr std::string_view G_VERSION_BOARD_INFO = "1.0.0";
    static constexpr std::string_view G_VERSION_BLOCK_INFO = "1.0.0";

    // Save files, inside the writable directory.
    static constexpr std::string_view B_FILE_NAME_APP_INFO = "AppInfo.bytes";
    static constexpr std::string_view B_FILE_NAME_USER_INFO = "UserInfo.bytes";
    static constexpr std::string_view G_FILE_NAME_GAME_INFO = "GameInfo.bytes";
    static constexpr std::string_view G_FILE_NAME_BOARD_INFO = "BoardInfo.bytes";

    // Timestamped backups of a rewritten file.
    static constexpr std::string_view B_NAME_FORMAT_BACKUP = "yyyy_MM_dd HH_mm_ss";
    static constexpr std::string_view B_FILENAME_FORMAT_BACKUP = "{0} ({1})";
    static constexpr std::string_view B_DIR_NAME_BACKUP = "Backup";
    static constexpr std::size_t B_MAX_NUM_BACKUP_FILES = 50;

    // The install time's text form (invariant culture, 24-hour clock, no zone).
    static constexpr std::string_view B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS = "yyyyMMdd HH:mm:ss";
};
