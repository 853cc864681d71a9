#pragma once
// Constants of the saved data: the save files in the writable directory, the record
// versions and the backups of rewritten files. Basic values join KDefine, the game's own
// records KAppDefine.
#include "foundation/KDefine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace KDefine {

inline constexpr std::string_view B_FILE_NAME_APP_INFO = "AppInfo.bytes";
inline constexpr std::string_view B_FILE_NAME_USER_INFO = "UserInfo.bytes";
// The app and user record files in the writable directory (read at each call, as the
// writable directory is).
std::string B_DATA_PATH_APP_INFO();
std::string B_DATA_PATH_USER_INFO();

// A save file larger than this is not a record the game wrote: it is refused unread, like a
// file that does not decode (the longest real record is a few kilobytes).
inline constexpr std::size_t B_MAX_SIZE_SAVE_FILE = 1024 * 1024;
// The scheduler's callback key under which failed background saves are reported.
inline constexpr std::string_view B_KEY_SAVE_FAILURE_CALLBACK = "CSaveQueue.ReportFailures";

// Timestamped backups of a rewritten file (see FuncBackup): the newest few of each file are
// kept, and the folder holds at most so many bytes of them.
inline constexpr std::string_view B_NAME_FORMAT_BACKUP = "yyyy_MM_dd HH_mm_ss";
inline constexpr std::string_view B_FILENAME_FORMAT_BACKUP = "{0} ({1})";
inline constexpr std::string_view B_DIR_NAME_BACKUP = "Backup";
inline constexpr std::size_t B_MAX_NUM_BACKUPS_PER_FILE = 10;
inline constexpr std::uintmax_t B_MAX_SIZE_BACKUP_DIR = 16 * 1024 * 1024;

// Store platform name sent with attribution events.
inline constexpr std::string_view B_PLATFORM_NAME_GOOGLE = "Google";

} // namespace KDefine

namespace KAppDefine {

// Every record class is built with this version. It is written and read back, never compared.
inline constexpr std::string_view G_VERSION_APP_INFO = "1.0.0";
inline constexpr std::string_view G_VERSION_USER_INFO = "1.0.0";
inline constexpr std::string_view G_VERSION_GAME_INFO = "1.0.0";
inline constexpr std::string_view G_VERSION_BOARD_INFO = "1.0.0";
inline constexpr std::string_view G_VERSION_BLOCK_INFO = "1.0.0";

inline constexpr std::string_view G_FILE_NAME_GAME_INFO = "GameInfo.bytes";
inline constexpr std::string_view G_FILE_NAME_BOARD_INFO = "BoardInfo.bytes";
std::string G_DATA_PATH_GAME_INFO();
std::string G_DATA_PATH_BOARD_INFO();
// The game history (CGameHistory): beside the records, not one of them.
inline constexpr std::string_view G_FILE_NAME_GAME_HISTORY = "GameHistory.json";
std::string G_DATA_PATH_GAME_HISTORY();

} // namespace KAppDefine
