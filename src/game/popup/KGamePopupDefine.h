#pragma once
// Constants of the game scene's popups: the continue offer, the game-over result, the
// celebration, the ready, pause and pause-menu popups and the boost choice (templates,
// object names, counts, durations and formats).
#include <string_view>

namespace KDefine {

// --- scenes the popups lead to
inline constexpr std::string_view GS_SCENE_NAME_GAME = "02.GameScene";
inline constexpr std::string_view GS_SCENE_NAME_TITLE = "01.TitleScene";

// --- click names of the analytics events
inline constexpr std::string_view GS_BTN_NAME_RETRY = "retry";
inline constexpr std::string_view GS_BTN_NAME_CONTINUE = "continue";
inline constexpr std::string_view GS_BTN_NAME_SHARE = "share";
inline constexpr std::string_view GS_BTN_NAME_EXIT = "home";

// --- templates and popup object names
inline constexpr std::string_view GS_OBJ_PATH_RETRY_POPUP = "Prefabs/GameScene/GS_RetryPopup";
inline constexpr std::string_view GS_OBJ_PATH_GAME_OVER_POPUP = "Prefabs/GameScene/GS_GameOverPopup";
inline constexpr std::string_view GS_OBJ_PATH_CELEBRATION_POPUP = "Prefabs/GameScene/GS_CelebrationPopup";
inline constexpr std::string_view GS_OBJ_PATH_READY_POPUP = "Prefabs/GameScene/GS_ReadyPopup";
inline constexpr std::string_view GS_OBJ_PATH_PAUSE_POPUP = "Prefabs/GameScene/GS_PausePopup";
inline constexpr std::string_view GS_OBJ_PATH_PAUSE_MENU_POPUP = "Prefabs/GameScene/GS_PauseMenuPopup";
inline constexpr std::string_view GS_OBJ_PATH_BOOST_ITEM_POPUP = "Prefabs/GameScene/GS_BoostItemPopup";

inline constexpr std::string_view GS_OBJ_NAME_RETRY_POPUP = "RetryPopup";
inline constexpr std::string_view GS_OBJ_NAME_GAME_OVER_POPUP = "GameOverPopup";
inline constexpr std::string_view GS_OBJ_NAME_CELEBRATION_POPUP = "CelebrationPopup";
inline constexpr std::string_view GS_OBJ_NAME_READY_POPUP = "ReadyPopup";
inline constexpr std::string_view GS_OBJ_NAME_PAUSE_POPUP = "PausePopup";
inline constexpr std::string_view GS_OBJ_NAME_PAUSE_MENU_POPUP = "PauseMenuPopup";
inline constexpr std::string_view GS_OBJ_NAME_BOOST_ITEM_POPUP = "BoostItemPopup";
inline constexpr std::string_view GS_OBJ_NAME_GAME_ITEM_USE_POPUP = "GameItemUsePopup";
inline constexpr std::string_view GS_OBJ_NAME_GAME_ITEM_STORE_POPUP = "GameItemStorePopup";

// --- named children the popups look up
inline constexpr std::string_view GS_OBJ_NAME_FORMAT_HEART_ICON_IMG = "HeartIconImg_{0:02}";
inline constexpr std::string_view GS_OBJ_NAME_ADS_BTN = "AdsBtn";
inline constexpr std::string_view GS_OBJ_NAME_COIN_BTN = "CoinBtn";
inline constexpr std::string_view GS_OBJ_NAME_CANCEL_TEXT = "CancelText";
inline constexpr std::string_view GS_OBJ_NAME_NUMBER_TEXT = "NumberText";
inline constexpr std::string_view GS_OBJ_NAME_TEXT = "Text";
inline constexpr std::string_view GS_OBJ_NAME_TOUCH_RESPONDER = "TouchResponder";
inline constexpr std::string_view GS_OBJ_NAME_BEST_BLOCK_IMG = "BestBlockImg";
inline constexpr std::string_view GS_OBJ_NAME_SCORE_TEXT = "ScoreText";
inline constexpr std::string_view GS_OBJ_NAME_NUM_COINS_TEXT = "NumCoinsText";
inline constexpr std::string_view GS_OBJ_NAME_NUM_ADS_COINS_TEXT = "NumAdsCoinsText";
inline constexpr std::string_view GS_OBJ_NAME_BEST_SCORE_TEXT = "BestScoreText";
inline constexpr std::string_view GS_OBJ_NAME_RETRY_BTN = "RetryBtn";
inline constexpr std::string_view GS_OBJ_NAME_SHARE_BTN = "ShareBtn";
inline constexpr std::string_view GS_OBJ_NAME_GET_BTN = "GetBtn";
inline constexpr std::string_view GS_OBJ_NAME_CONTINUE_BTN = "ContinueBtn";
inline constexpr std::string_view GS_OBJ_NAME_START_BTN = "StartBtn";
inline constexpr std::string_view GS_OBJ_NAME_CHECK_IMG = "CheckImg";

// --- the animator trigger that starts the countdown's animation
inline constexpr std::string_view GS_PARAMETER_NAME_COUNTER_TRIGGER = "Counter";

// --- counts and durations (seconds; real time unless a game-time delay is named)
inline constexpr int GS_MAX_TIMES_RETRY = 2;
inline constexpr int GS_MAX_COUNT_RETRY_CHANCE = 5;
inline constexpr float GS_DELTA_TIME_UPDATE_COUNTDOWN_STATE = 1.0f;
inline constexpr float GS_DELAY_RETRY_P_CANCEL = 1.0f;
inline constexpr float GS_DURATION_RETRY_P_HEART_ANIMATION = 0.25f;
inline constexpr float GS_DELAY_RETRY_P_CALLBACK = 0.25f;
inline constexpr float GS_DELAY_RETRY_P_ADS_CLOSE = 0.25f;
inline constexpr float GS_DURATION_RETRY_P_CLOSE_ANIMATION = 0.35f;
inline constexpr float GS_DELTA_TIME_CELEBRATION = 2.5f;
inline constexpr float GS_DELAY_CELEBRATION_P_SHOW_ANIMATION = 0.5f;
inline constexpr float GS_DELAY_CELEBRATION_P_ADS_CLOSE_ANIMATION = 0.5f;
inline constexpr float GS_DELAY_CELEBRATION_P_PARTICLE_ANIMATION = 1.0f;
inline constexpr float GS_DELAY_CELEBRATION_P_SND = 0.5f;
inline constexpr int GS_MIN_BLOCK_TYPE_CELEBRATION = 512;
inline constexpr int GS_MAX_BLOCK_TYPE_COIN = 1048576;
inline constexpr float GS_DURATION_READY_P_ANIMATION = 1.0f;
inline constexpr float GS_SCALE_READY_P_TEXT = 1.1f;
inline constexpr float GS_DELTA_TIME_ADS = 0.35f;
inline constexpr float GS_DELAY_GAME_OP_COIN_ANIMATION = 0.5f;
inline constexpr float GS_DURATION_COIN_ANIMATION = 0.375f;
inline constexpr float GS_DURATION_BOOST_P_CHECK_ANIMATION = 0.25f;
// Game-time delays of the manager: the overflow hand-over and the continue's removal.
inline constexpr float GS_DELAY_OVERFLOW_HAND_OVER = 0.5f;
inline constexpr float GS_DELAY_RETRY_REMOVE = 0.5f;
inline constexpr float GS_DELAY_BLOCK_REMOVE = 0.25f;

// --- layout nudges (reference units) and formats
inline constexpr float GS_V_OFFSET_COIN_ICON = 2.5f;
inline constexpr float GS_V_OFFSET_GAME_OP_BEST_SCORE_ICON = 3.0f;
inline constexpr std::string_view GS_FORMAT_NUM_COINS = "+{0}";
inline constexpr std::string_view GS_FORMAT_GAME_OP_NUM_COINS = "+ {0}";

// The highest value with its own drawn block face.
inline constexpr int GS_MAX_DRAWN_BLOCK_TYPE = 262144;

// --- sounds
inline constexpr std::string_view GS_SND_PATH_CELEBRATION = "Sounds/GameScene/GS_Celebration";
inline constexpr std::string_view GS_SND_PATH_GAME_ITEM_USE = "Sounds/GameScene/GS_GameItemUse";

// --- string-table keys
inline constexpr std::string_view GS_KEY_CELEBRATION_P_MSG_FORMAT = "CELEBRATION_P_MSG_FORMAT";
inline constexpr std::string_view GS_KEY_GAME_OP_SHARE_MSG_FORMAT = "GAME_OP_SHARE_MSG_FORMAT";

} // namespace KDefine
