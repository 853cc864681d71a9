#pragma once
// Constants of the game scene's popups beyond the scene's own (KGameDefine.h): the named
// children they look up, click names, their real-time delays and layout nudges.
#include "game/base/KGameDefine.h"

#include <string_view>

namespace KDefine {

// --- click names of the analytics events
inline constexpr std::string_view GS_BTN_NAME_RETRY = "retry";
inline constexpr std::string_view GS_BTN_NAME_CONTINUE = "continue";
inline constexpr std::string_view GS_BTN_NAME_SHARE = "share";
inline constexpr std::string_view GS_BTN_NAME_EXIT = "home";

// --- named children the popups look up
inline constexpr std::string_view GS_OBJ_NAME_CANCEL_TEXT = "CancelText";
inline constexpr std::string_view GS_OBJ_NAME_TEXT = "Text";
inline constexpr std::string_view GS_OBJ_NAME_BEST_BLOCK_IMG = "BestBlockImg";
inline constexpr std::string_view GS_OBJ_NAME_NUM_COINS_TEXT = "NumCoinsText";
inline constexpr std::string_view GS_OBJ_NAME_NUM_ADS_COINS_TEXT = "NumAdsCoinsText";
inline constexpr std::string_view GS_OBJ_NAME_RETRY_BTN = "RetryBtn";
inline constexpr std::string_view GS_OBJ_NAME_SHARE_BTN = "ShareBtn";
inline constexpr std::string_view GS_OBJ_NAME_GET_BTN = "GetBtn";
inline constexpr std::string_view GS_OBJ_NAME_CONTINUE_BTN = "ContinueBtn";
inline constexpr std::string_view GS_OBJ_NAME_START_BTN = "StartBtn";
inline constexpr std::string_view GS_OBJ_NAME_CHECK_IMG = "CheckImg";

// --- the animator trigger that starts the countdown's animation
inline constexpr std::string_view GS_PARAMETER_NAME_COUNTER_TRIGGER = "Counter";

// --- counts and durations (seconds; real time unless a game-time delay is named)
inline constexpr float GS_DELTA_TIME_UPDATE_COUNTDOWN_STATE = 1.0f;
inline constexpr float GS_DELAY_RETRY_P_CANCEL = 1.0f;
inline constexpr float GS_DURATION_RETRY_P_HEART_ANIMATION = 0.25f;
inline constexpr float GS_DELAY_RETRY_P_CALLBACK = 0.25f;
inline constexpr float GS_DELAY_RETRY_P_ADS_CLOSE = 0.25f;
inline constexpr float GS_DURATION_RETRY_P_CLOSE_ANIMATION = 0.35f;
inline constexpr float GS_DELAY_CELEBRATION_P_SHOW_ANIMATION = 0.5f;
inline constexpr float GS_DELAY_CELEBRATION_P_ADS_CLOSE_ANIMATION = 0.5f;
inline constexpr float GS_DELAY_CELEBRATION_P_PARTICLE_ANIMATION = 1.0f;
inline constexpr float GS_DELAY_CELEBRATION_P_SND = 0.5f;
inline constexpr float GS_DURATION_READY_P_ANIMATION = 1.0f;
inline constexpr float GS_SCALE_READY_P_TEXT = 1.1f;
inline constexpr float GS_DELAY_GAME_OP_COIN_ANIMATION = 0.5f;
inline constexpr float GS_DURATION_COIN_ANIMATION = 0.375f;
inline constexpr float GS_DURATION_BOOST_P_CHECK_ANIMATION = 0.25f;

// --- layout nudges (reference units) and formats
inline constexpr float GS_V_OFFSET_COIN_ICON = 2.5f;
inline constexpr float GS_V_OFFSET_GAME_OP_BEST_SCORE_ICON = 3.0f;

// --- string-table keys
inline constexpr std::string_view GS_KEY_CELEBRATION_P_MSG_FORMAT = "CELEBRATION_P_MSG_FORMAT";
inline constexpr std::string_view GS_KEY_GAME_OP_SHARE_MSG_FORMAT = "GAME_OP_SHARE_MSG_FORMAT";

} // namespace KDefine
