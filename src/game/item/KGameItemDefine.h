#pragma once
// Constants of the game items and their popups: templates, named children, sprites,
// formats and the names the analytics events give the items.
#include "game/base/KGameDefine.h"

#include <string_view>

namespace KDefine {

// --- templates and popup objects
inline constexpr std::string_view GS_OBJ_PATH_GAME_ITEM_STORE_POPUP =
    "Prefabs/GameScene/GS_GameItemStorePopup";
inline constexpr std::string_view GS_OBJ_PATH_GAME_ITEM_USE_POPUP = "Prefabs/GameScene/GS_GameItemUsePopup";

// --- named children of the shop: tabs, row root, rows and their parts
inline constexpr std::string_view GS_OBJ_NAME_FORMAT_GAME_ISP_GAME_ITEM = "GameItem_{0:02}";
inline constexpr std::string_view GS_OBJ_NAME_NAME_TEXT = "NameText";
inline constexpr std::string_view GS_OBJ_NAME_PRICE_TEXT = "PriceText";
inline constexpr std::string_view GS_OBJ_NAME_PRICE_IMG = "PriceImg";
inline constexpr std::string_view GS_OBJ_NAME_BUY_TIMES_IMG = "BuyTimesImg";
inline constexpr std::string_view GS_OBJ_NAME_BUY_TIMES_TEXT = "BuyTimesText";
inline constexpr std::string_view GS_OBJ_NAME_ITEM_IMG = "ItemImg";
inline constexpr std::string_view GS_OBJ_NAME_BUY_BTN = "BuyBtn";

// --- the overlay's coin counter is shown or hidden on this message (a bool argument)
inline constexpr std::string_view GS_FUNC_NAME_SET_ENABLE_UI = "SetEnableUI";

// --- the items' names in the analytics events
inline constexpr std::string_view G_GAME_ITEM_NAME_ITEM_A = "ItemA";
inline constexpr std::string_view G_GAME_ITEM_NAME_ITEM_B = "ItemB";

// --- the shop's tab pulse (seconds, real time)
inline constexpr float GS_DURATION_GAME_ISP_TAB_ANIMATION = 0.25f;
inline constexpr float GS_SCALE_GAME_ISP_TAB = 1.05f;

} // namespace KDefine
