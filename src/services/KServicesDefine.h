#pragma once
// Constants of the outside services: main-thread callback keys, event and parameter keys,
// the click names of the menu buttons, the leaderboard and the service names of the
// services log.
#include <cstddef>
#include <string_view>

namespace KDefine {

// --- main-thread callback keys under which the services' notifications are posted
inline constexpr std::string_view U_KEY_ADS_M_APP_LOVIN_REWARD_ADS_LOAD_FAIL_CALLBACK =
    "AdsMAppLovinRewardAdsLoadFailCallback";
inline constexpr std::string_view U_KEY_ADS_M_APP_LOVIN_REWARD_ADS_CLOSE_CALLBACK =
    "AdsMAppLovinRewardAdsCloseCallback";
inline constexpr std::string_view U_KEY_ADS_M_APP_LOVIN_REWARD_ADS_RECEIVE_REWARD_CALLBACK =
    "AdsMAppLovinRewardAdsReceiveRewardCallback";
inline constexpr std::string_view U_KEY_APPS_FM_INIT_CALLBACK = "AppsFMInitCallback";
inline constexpr std::string_view U_KEY_FACEBOOK_M_INIT_CALLBACK = "FacebookMInitCallback";
inline constexpr std::string_view U_KEY_FACEBOOK_M_VIEW_STATE_SHOW_CALLBACK =
    "FacebookMViewStateShowCallback";
inline constexpr std::string_view U_KEY_FACEBOOK_M_VIEW_STATE_CLOSE_CALLBACK =
    "FacebookMViewStateCloseCallback";
inline constexpr std::string_view U_KEY_GAME_CM_LOGIN_CALLBACK = "GameCMLoginCallback";
inline constexpr std::string_view U_KEY_GAME_CM_UPDATE_SCORE_CALLBACK = "GameCMUpdateScoreCallback";

// --- advertising
inline constexpr std::string_view U_KEY_ADS_M_REWARD_ADS_ID = "AdsMRewardAdsID";
inline constexpr int U_MAX_TIMES_ADS_LOAD_TRY = 50;

// --- analytics: common fields, parameters and fixed names
inline constexpr std::string_view G_LOG_KEY_LOG_TIME = "log_date";
inline constexpr std::string_view G_LOG_KEY_INSTALL_TIME = "install_date";
inline constexpr std::string_view G_LOG_KEY_OPTION_A = "option1";
inline constexpr std::string_view G_LOG_KEY_OPTION_B = "option2";
inline constexpr std::string_view G_LOG_KEY_OPTION_C = "option3";
inline constexpr std::string_view G_LOG_KEY_OPTION_D = "option4";
inline constexpr std::string_view G_LOG_KEY_OPTION_E = "option5";
inline constexpr std::string_view G_LOG_KEY_OPTION_F = "option6";
inline constexpr std::string_view G_LOG_KEY_OPTION_G = "option7";
inline constexpr std::string_view G_LOG_KEY_FORMAT_OPTION = "option{0}";
inline constexpr std::string_view U_LOG_KEY_DEVICE_ID = "DeviceID";
inline constexpr std::string_view U_LOG_KEY_PLATFORM = "Platform";
inline constexpr std::string_view U_LOG_KEY_USER_INFO = "UserInfo";
inline constexpr std::string_view U_LOG_KEY_COUNTRY_CODE = "CountryCode";
inline constexpr std::string_view U_LOG_NAME_APP_LAUNCH = "AppLaunch";
inline constexpr std::string_view U_TOKEN_FIREBASE_ANALYTICS_LOG_DATA = ",";

// --- game events
inline constexpr std::string_view G_LOG_NAME_USER = "user";
inline constexpr std::string_view G_LOG_NAME_I_SCENE_SPLASH = "i_scene_splash";
inline constexpr std::string_view G_LOG_NAME_I_SCENE = "i_scene";
inline constexpr std::string_view G_LOG_NAME_C_SCENE_HOME = "c_scene_home";
inline constexpr std::string_view G_LOG_NAME_I_SCENE_PLAY = "i_scene_play";
inline constexpr std::string_view G_LOG_NAME_C_SCENE_PLAY = "c_scene_play";
inline constexpr std::string_view G_LOG_NAME_I_SCENE_RESULT = "i_scene_result";
inline constexpr std::string_view G_LOG_NAME_C_SCENE_RESULT = "c_scene_result";
inline constexpr std::string_view G_LOG_NAME_I_SCENE_CONTINUE = "i_scene_continue";
inline constexpr std::string_view G_LOG_NAME_C_SCENE_CONTINUE = "c_scene_continue";
inline constexpr std::string_view G_LOG_NAME_I_AD_REWARD = "i_ad_reward";
inline constexpr std::string_view G_LOG_NAME_C_AD_REWARD = "c_ad_reward";
inline constexpr std::string_view G_LOG_NAME_C_ITEM_GET = "c_item_get";
inline constexpr std::string_view G_LOG_NAME_C_ITEM_USE = "c_item_use";

// --- click names of the menu buttons
inline constexpr std::string_view G_BTN_NAME_START = "play";
inline constexpr std::string_view G_BTN_NAME_RETRY = "retry";
inline constexpr std::string_view G_BTN_NAME_CONTINUE = "continue";
inline constexpr std::string_view G_BTN_NAME_LANGUAGE = "language";
inline constexpr std::string_view G_BTN_NAME_SUPPORT = "email";
inline constexpr std::string_view G_BTN_NAME_RANKING = "leaderboard";
inline constexpr std::string_view G_BTN_NAME_SETTING = "setting";
inline constexpr std::string_view G_BTN_NAME_EXIT = "home";
inline constexpr std::string_view G_BTN_NAME_SHARE = "share";
inline constexpr std::string_view G_BTN_NAME_REWARD = "reward";
inline constexpr std::string_view G_BTN_NAME_COIN = "usecoin";
inline constexpr std::string_view G_BTN_NAME_CANCEL = "nothanks";

// --- leaderboard
inline constexpr std::string_view GC_ID_LEADERBOARD = "kestrova.leaderboard.best_score";

// --- attribution: the developer key of the build (22 letters and digits)
inline constexpr std::string_view G_APPS_FLYER_DEV_KEY = "KsTr0vaAttr1but10nK3y0";

// --- the services log: service names, and how much of it is kept
inline constexpr std::string_view U_SERVICE_NAME_ATTRIBUTION = "attribution";
inline constexpr std::string_view U_SERVICE_NAME_ANALYTICS = "analytics";
inline constexpr std::string_view U_SERVICE_NAME_CRASH = "crash";
inline constexpr std::string_view U_SERVICE_NAME_SECOND_ANALYTICS = "analytics2";
inline constexpr std::string_view U_SERVICE_NAME_SOCIAL = "social";
inline constexpr std::string_view U_SERVICE_NAME_LEADERBOARD = "leaderboard";
inline constexpr std::string_view U_SERVICE_NAME_ADS = "ads";
inline constexpr std::size_t U_MAX_NUM_SERVICE_EVENTS = 1000;
inline constexpr std::size_t U_MAX_NUM_SERVICE_TEXTS = 100;

// A device reply or a sign-in that does not come within this much real time counts as
// an empty reply or a failed sign-in.
inline constexpr float U_MAX_DELTA_TIME_SERVICE_REPLY = 10.0f;

} // namespace KDefine
