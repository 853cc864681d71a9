#pragma once
// Constants of the start-up, title and overlay scenes: scene names, step waits, country
// codes, resource paths, object names, string-table keys and sprites.
#include "engine/base/Math.h"
#include "framework/base/KFrameworkDefine.h"

#include <string_view>

namespace KDefine {

// --- scenes
inline constexpr std::string_view G_SCENE_NAME_TITLE = "01.TitleScene";
// Also the lookup key with which the menu's language button finds the overlay's manager, so it has
// to equal the name that manager is filed under, or the button does nothing.
inline constexpr std::string_view G_SCENE_NAME_TOP_STATE = "20.TopStateScene";
inline constexpr std::string_view G_SCENE_NAME_GAME = "02.GameScene";

// --- waits (game time)
inline constexpr float U_DELAY_INIT = 0.15f;
inline constexpr float SS_DELAY_LOAD_NEXT_SCENE = 1.5f;
inline constexpr float SS_DURATION_LOADING_ANIMATION = 0.7f;
// CAgreeSceneManager::DoLeave waits this long after saving the consent and before it loads the
// intro scene or the scene the run began in.
inline constexpr float U_DELAY_INTRO_SCENE_LOAD = 1.0f;
inline constexpr float U_DELTA_TIME_PERMISSION_CHECK = 0.15f;
inline constexpr float U_MAX_DELTA_TIME_PERMISSION_CHECK = 15.0f;
inline constexpr float U_DELAY_SCENE_FADE = 0.15f;

// --- frame rates and quality
inline constexpr int G_MOBILE_TARGET_FRAME_RATE = 60;
// CInitSceneManager::Setup hands this rate to Func::SetupQuality whatever the platform, so a
// change here is not confined to the desktop.
inline constexpr int G_DESKTOP_TARGET_FRAME_RATE = 60;
inline constexpr int G_CONSOLE_TARGET_FRAME_RATE = 60;
inline constexpr int G_HANDHELD_CONSOLE_TARGET_FRAME_RATE = 60;
inline constexpr bool G_MULTI_TOUCH_ENABLE = false;
// The desktop window: this share of the display's height, 9:16.
inline constexpr float B_DESKTOP_WINDOW_HEIGHT_RATIO = 0.9f;
// Width divided by height: 9 / 16 = 0.5625. The init scene takes the height first and derives the
// width, cutting both to whole pixels: a display 1080 high gives a window 972 high and 546 wide
// (546.75 cut).
inline constexpr float B_DESKTOP_WINDOW_ASPECT = 0.5625f;

// --- countries and device answers
inline constexpr std::string_view B_KOREA_COUNTRY_CODE = "KR";
inline constexpr std::string_view B_UNKNOWN_COUNTRY_CODE = "Unknown";
inline constexpr std::string_view B_UNKNOWN_DEVICE_ID = "Unknown";

// --- colours
inline constexpr eng::Color SS_CLEAR_COLOR{0.16f, 0.3f, 0.58f, 1};
inline constexpr eng::Color U_CLEAR_COLOR_BLACK{0, 0, 0, 1};

// --- templates and data
inline constexpr std::string_view IS_PATH_SCREEN_BLIND_UI = "Prefabs/InitScene/IS_ScreenBlindUI";
inline constexpr std::string_view IS_PATH_SCREEN_BLIND_IMG = "Prefabs/InitScene/IS_ScreenBlindImg";
inline constexpr std::string_view IS_PATH_SCREEN_POPUP_UI = "Prefabs/InitScene/IS_ScreenPopupUI";
inline constexpr std::string_view IS_PATH_SCREEN_TOPMOST_UI = "Prefabs/InitScene/IS_ScreenTopmostUI";
inline constexpr std::string_view IS_PATH_SCREEN_ABSOLUTE_UI = "Prefabs/InitScene/IS_ScreenAbsoluteUI";
inline constexpr std::string_view U_OBJ_PATH_SS_TIMER_MANAGER = "Prefabs/SetupScene/SS_TimerManager";
inline constexpr std::string_view AS_OBJ_PATH_AGREE_POPUP = "Prefabs/AgreeScene/AS_AgreePopup";
inline constexpr std::string_view AS_DATA_PATH_KOREAN_SERVICE_TEXT = "Datas/AgreeScene/AS_Service_KO";
inline constexpr std::string_view AS_DATA_PATH_KOREAN_PERSONAL_TEXT = "Datas/AgreeScene/AS_Personal_KO";
inline constexpr std::string_view AS_DATA_PATH_ENGLISH_SERVICE_TEXT = "Datas/AgreeScene/AS_Service_EN";
inline constexpr std::string_view AS_DATA_PATH_ENGLISH_PERSONAL_TEXT = "Datas/AgreeScene/AS_Personal_EN";
inline constexpr std::string_view TSS_OBJ_PATH_LANGUAGE_POPUP = "Prefabs/TopStateScene/TSS_LanguagePopup";
inline constexpr std::string_view TSS_OBJ_PATH_RECORDS_POPUP = "Prefabs/TopStateScene/TSS_RecordsPopup";

// --- object names
inline constexpr std::string_view IS_NAME_BLIND_UI = "BlindUI";
inline constexpr std::string_view SS_NAME_POPUP_UI = "PopupUI";
inline constexpr std::string_view SS_NAME_TOPMOST_UI = "TopmostUI";
inline constexpr std::string_view SS_NAME_ABSOLUTE_UI = "AbsoluteUI";
inline constexpr std::string_view SS_NAME_TIMER_MANAGER = "TimerManager";
inline constexpr std::string_view SS_OBJ_NAME_LOADING_TEXT = "LoadingText";
inline constexpr std::string_view SS_OBJ_NAME_LOADING_IMG = "LoadingImg";
inline constexpr std::string_view AS_OBJ_NAME_AGREE_POPUP = "AgreePopup";
inline constexpr std::string_view AS_OBJ_NAME_SERVICE_UI = "ServiceUI";
inline constexpr std::string_view AS_OBJ_NAME_PERSONAL_UI = "PersonalUI";
inline constexpr std::string_view AS_OBJ_NAME_CONTENT_TEXT = "ContentText";
inline constexpr std::string_view AS_OBJ_NAME_AGREE_BTN = "AgreeBtn";
inline constexpr std::string_view AS_OBJ_NAME_AGREE_IMG = "AgreeImg";
inline constexpr std::string_view TS_OBJ_NAME_BTN_ROOT = "BtnRoot";
inline constexpr std::string_view TS_OBJ_NAME_BOTTOM_BTN_ROOT = "BottomBtnRoot";
inline constexpr std::string_view TS_OBJ_NAME_START_BTN = "StartBtn";
inline constexpr std::string_view TS_OBJ_NAME_VERSION_TEXT = "VersionText";
inline constexpr std::string_view TS_OBJ_NAME_BACKGROUND = "Background";
inline constexpr std::string_view TSS_OBJ_NAME_NUM_COINS_UI = "NumCoinsUI";
inline constexpr std::string_view TSS_OBJ_NAME_NUM_COINS_TEXT = "NumCoinsText";
inline constexpr std::string_view TSS_OBJ_NAME_LANGUAGE_POPUP = "LanguagePopup";
inline constexpr std::string_view TSS_OBJ_NAME_LANGUAGE_ROOT = "LanguageRoot";
inline constexpr std::string_view TSS_OBJ_NAME_RECORDS_POPUP = "RecordsPopup";
inline constexpr std::string_view TSS_OBJ_NAME_RECORDS_STAT_ROOT = "StatRoot";
inline constexpr std::string_view TSS_OBJ_NAME_RECORDS_GAME_ROOT = "GameRoot";
inline constexpr std::string_view TSS_OBJ_NAME_RECORDS_GAME = "Game"; // "Game1".."Game10"
inline constexpr std::string_view TSS_OBJ_NAME_RECORDS_NO_GAMES_TEXT = "NoGamesText";

// --- the overlay
inline constexpr float TSS_DEPTH_UI_CAMERA = 51;
inline constexpr STSortingOrderInfo TSS_SORTING_INFO_UI_CANVAS{"ForegroundUI", 0};
inline constexpr eng::Vec3 TSS_POS_NUM_COINS_UI{575, -60, 0};
inline constexpr eng::Vec3 TSS_POS_GAME_NUM_COINS_UI{583.5f, -85, 0};
inline constexpr std::string_view TSS_IMG_PATH_SELECT_LANGUAGE_BTN = "G_greem_Btn";
inline constexpr std::string_view TSS_IMG_PATH_NORMAL_LANGUAGE_BTN = "G_purple_Btn";

// --- texts
inline constexpr std::string_view TS_VERSION_FORMAT = "Ver.{0}";
// From here to the end of the group the values are string-table keys, spelled like the constants,
// and not texts to show as they stand.
inline constexpr std::string_view ALERT_P_TITLE = "ALERT_P_TITLE";
inline constexpr std::string_view ALERT_P_MSG = "ALERT_P_MSG";
inline constexpr std::string_view ALERT_P_OK_BTN_TEXT = "ALERT_P_OK_BTN_TEXT";
inline constexpr std::string_view ALERT_P_CANCEL_BTN_TEXT = "ALERT_P_CANCEL_BTN_TEXT";
inline constexpr std::string_view TITLE_SM_UPDATE_POPUP_MSG = "TITLE_SM_UPDATE_POPUP_MSG";

// --- messages between the start-up scenes
inline constexpr std::string_view AS_FUNC_NAME_AGREE_SCENE_MANAGER_EVENT = "OnReceiveAgreeSceneManagerEvent";

} // namespace KDefine
