#pragma once
// Framework-wide constants, grouped by prefix: B_ basic values (screen, formats, paths),
// U_ framework values. Other layers add their own groups to this namespace in their own
// headers.
#include "engine/base/Math.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace KDefine {

inline constexpr int B_INDEX_INVALID = -1;

inline constexpr int B_COMPARE_RESULT_LESS = -1;
inline constexpr int B_COMPARE_RESULT_EQUALS = 0;
inline constexpr int B_COMPARE_RESULT_GREATE = 1;

// Reference layout and its size in world units.
inline constexpr float B_SCREEN_WIDTH = 720.0f;
inline constexpr float B_SCREEN_HEIGHT = 1280.0f;
inline constexpr float B_UNIT_SCALE = 0.01f;
inline constexpr float B_WORLD_SCREEN_WIDTH = B_SCREEN_WIDTH * B_UNIT_SCALE;
inline constexpr float B_WORLD_SCREEN_HEIGHT = B_SCREEN_HEIGHT * B_UNIT_SCALE;

// Offset of Pacific standard time from universal time, in hours.
inline constexpr int B_DELTA_TIME_UTC_TO_PST = -8;

// Scheduling: poll interval of asynchronous operations, the smallest positive interval
// (meaning "no delay"), endless repeat counts and the key of finished background tasks.
inline constexpr float B_DELTA_TIME_ASYNC_OPERATION = 0.15f;
inline constexpr float B_DELTA_TIME_INTERMEDIATE = std::numeric_limits<float>::denorm_min();
inline constexpr std::uint32_t B_TIMES_UINT_INFINITE = 4294967295u;
inline constexpr int B_TIMES_INT_INFINITE = -1;
inline constexpr std::string_view B_KEY_FORMAT_ASYNC_TASK_CALLBACK = "AsyncTaskCallback_{0}";
inline constexpr float U_DELTA_TIME_GC = 10.0f;

inline constexpr std::string_view B_DEF_PATH_FORMAT_LOCALIZE = "{0}_{1}";
inline constexpr std::string_view B_DATE_TIME_FORMAT_YYYY_MM_DD = "yyyyMMdd";
inline constexpr std::string_view B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS = "yyyyMMdd HH:mm:ss";
inline constexpr std::string_view B_SIZE_FORMAT_STRING = "<size={0}>{1}</size>";
inline constexpr std::string_view B_COLOR_FORMAT_STRING = "<color=#{0}>{1}</color>";
inline constexpr std::string_view B_DICTIONARY_FORMAT_STRING = "[{0}]{1}";
inline constexpr std::string_view B_MAIL_URL_FORMAT = "mailto:{0}?subject={1}&body={2}";

inline constexpr std::string_view B_DIR_NAME_WRITABLE = "Kestrova";
inline constexpr std::string_view B_DIR_PATH_FORMAT_WRITABLE = "{0}/{1}/";
inline constexpr std::string_view B_DATA_PATH_FORMAT_LOG = "{0}Log.txt";
// The writable folder (persistent data folder + "/Kestrova/", with a trailing slash) and
// the log file in it. Read at each call: the persistent data folder is set at start-up.
std::string B_DIR_PATH_WRITABLE();
std::string B_DATA_PATH_LOG();

inline constexpr std::string_view U_FORMAT_LOG_M_LOG =
    "[{0}]\nLogType: {1}\nCondition: {2}\nStackTrace:\n{3}==============================\n\n";
inline constexpr std::size_t U_MAX_LENGTH_LOG = 100000000;

inline constexpr eng::Color B_LOG_COLOR_INFO{0, 0, 0, 1};
inline constexpr eng::Color B_LOG_COLOR_WARNING{1, 0.64705884f, 0, 1};
inline constexpr eng::Color B_LOG_COLOR_ERROR{1, 0, 0, 1};
inline constexpr eng::Color B_LOG_COLOR_SETUP{0, 0, 1, 1};
inline constexpr eng::Color B_LOG_COLOR_PLUGIN{1, 1, 0, 1};
inline constexpr eng::Color B_LOG_COLOR_PLATFORM_INFO{1, 0, 0, 1};

// Member states of the European Union by the codes of its own statistics office (Greece
// is "EL").
inline constexpr std::array<std::string_view, 27> B_EUROPEAN_UNION_COUNTRY_CODES = {
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR", "HR", "IT", "CY", "LV",
    "LT", "LU", "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE"};

} // namespace KDefine
