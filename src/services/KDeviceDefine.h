#pragma once
// Constants of the native device bridge: command names, build modes, reply keys.
#include <string_view>

namespace KDefine {

inline constexpr std::string_view B_CMD_GET_DEVICE_ID = "GetDeviceID";
inline constexpr std::string_view B_CMD_GET_COUNTRY_CODE = "GetCountryCode";
inline constexpr std::string_view B_CMD_GET_STORE_VERSION = "GetStoreVersion";
inline constexpr std::string_view B_CMD_GET_SYSTEM_VERSION = "GetSystemVersion";
inline constexpr std::string_view B_CMD_SET_BUILD_MODE = "SetBuildMode";
inline constexpr std::string_view B_CMD_SHOW_ALERT = "ShowAlert";
inline constexpr std::string_view B_CMD_SHOW_TOAST = "ShowToast";
inline constexpr std::string_view B_CMD_VIBRATE = "Vibrate";
inline constexpr std::string_view B_CMD_ACTIVITY_INDICATOR = "ActivityIndicator";

inline constexpr std::string_view B_BUILD_MODE_DEBUG = "Debug";
inline constexpr std::string_view B_BUILD_MODE_RELEASE = "Release";

// Members of a reply, and of the store-version reply's message.
inline constexpr std::string_view U_KEY_DEVICE_CMD = "Cmd";
inline constexpr std::string_view U_KEY_DEVICE_MSG = "Msg";
inline constexpr std::string_view U_KEY_DEVICE_MR_VERSION = "Version";
inline constexpr std::string_view U_KEY_DEVICE_MR_RESULT = "Result";

} // namespace KDefine
