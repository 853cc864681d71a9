/*
 * Gives the tables' paths, column names and keys one compile-time spelling each. The constants are
 * inline, so every source file that includes them shares the same objects. They are string views,
 * so a call that takes a std::string needs an explicit conversion, as in the loading of the common
 * string table.
 */
#pragma once
// Constants of the tables: resource paths of the CSV tables and the design-time tables,
// column names, value-table keys.
#include <string_view>

namespace KDefine {

inline constexpr std::string_view U_TABLE_PATH_G_COMMON_VALUE_TABLE =
    "Tables/Global/ValueInfo/G_ValueTable_Common";
// Loaded after the table of the language, to supply the keys which that one lacks.
inline constexpr std::string_view U_TABLE_PATH_G_COMMON_STRING_TABLE =
    "Tables/Global/StringInfo/G_StringTable_Common";

// A row of the value table must have all three of these columns, or loading throws CTableError.
inline constexpr std::string_view U_KEY_VALUE_T_ID = "ID";
inline constexpr std::string_view U_KEY_VALUE_T_VALUE = "Value";
inline constexpr std::string_view U_KEY_VALUE_T_VALUE_TYPE = "ValueType";
// Same text as the value table's ID column but a separate constant, so either table can change its
// heading alone.
inline constexpr std::string_view U_KEY_STRING_T_ID = "ID";
inline constexpr std::string_view U_KEY_STRING_T_STRING = "String";

// The scene-wide message that makes every live localizer refresh.
inline constexpr std::string_view U_FUNC_NAME_RESET_LOCALIZE = "ResetLocalize";
inline constexpr std::string_view G_FONT_PATH_THAI = "Fonts/NotoSansThai-Regular";

inline constexpr std::string_view U_SCRIPTABLE_PATH_G_BUILD_INFO_TABLE =
    "Scriptables/Global/G_BuildInfoTable";
inline constexpr std::string_view U_SCRIPTABLE_PATH_G_BUILD_OPTION_TABLE =
    "Scriptables/Global/G_BuildOptionTable";
inline constexpr std::string_view U_SCRIPTABLE_PATH_G_DEFINE_SYMBOL_TABLE =
    "Scriptables/Global/G_DefineSymbolTable";
inline constexpr std::string_view U_SCRIPTABLE_PATH_G_PROJECT_INFO_TABLE =
    "Scriptables/Global/G_ProjectInfoTable";
inline constexpr std::string_view U_SCRIPTABLE_PATH_G_DEVICE_INFO_TABLE =
    "Scriptables/Global/G_DeviceInfoTable";
inline constexpr std::string_view U_SCRIPTABLE_PATH_G_PLUGIN_INFO_TABLE =
    "Scriptables/Global/G_PluginInfoTable";
inline constexpr std::string_view m_G_SCRIPTABLE_PATH_GAME_ITEM_STORE_INFO_TABLE =
    "Scriptables/Global/G_GameItemStoreInfoTable";

// Value-table keys read by the game (each read with its own default).
inline constexpr std::string_view VT_KEY_ADS_REWARD_COIN_MULTIPLY_VALUE = "ADS_REWARD_COIN_MULTIPLY_VALUE";
// A key must match the ID in the CSV text exactly, including case. A misspelt one raises no error:
// the read just returns its default.
inline constexpr std::string_view VT_KEY_BONUS_COIN_BASIS = "BONUS_COIN_BASIS";
inline constexpr std::string_view VT_KEY_BOOST_ITEM_A_PRICE = "BOOST_ITEM_A_PRICE";
inline constexpr std::string_view VT_KEY_BOOST_ITEM_B_PRICE = "BOOST_ITEM_B_PRICE";
inline constexpr std::string_view VT_KEY_NUM_COINS = "NUM_COINS";
inline constexpr std::string_view VT_KEY_RETRY_PRICE = "RETRY_PRICE";
// The three numbered keys are independent entries, so one may be absent while the others are set.
inline constexpr std::string_view VT_KEY_SCORE_MULTIPLY_VALUE_01 = "SCORE_MULTIPLY_VALUE_01";
inline constexpr std::string_view VT_KEY_SCORE_MULTIPLY_VALUE_02 = "SCORE_MULTIPLY_VALUE_02";
inline constexpr std::string_view VT_KEY_SCORE_MULTIPLY_VALUE_03 = "SCORE_MULTIPLY_VALUE_03";

} // namespace KDefine
