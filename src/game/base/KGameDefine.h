#pragma once
// Constants of the game scene: the board's geometry, the play loop's speeds and delays,
// templates, pools, sprites, sounds and formats (the GS_ group of KDefine).
#include "data/records/EBlockType.h"
#include "engine/base/Math.h"
#include "framework/base/KFrameworkDefine.h"
#include "game/board/KBoardDefine.h"

#include <string_view>

namespace KDefine {

inline constexpr std::string_view B_SCENE_NAME_TITLE = "01.TitleScene";
inline constexpr std::string_view B_SCENE_NAME_GAME = "02.GameScene";
inline constexpr std::string_view B_SCENE_NAME_TOP_STATE = "20.TopStateScene";

// --- board geometry (board units; one unit is B_UNIT_SCALE world units): the board's
// rules in game/board/KBoardDefine.h, their vector forms here
static_assert(GS_WIDTH_BOARD_FRAME == B_SCREEN_WIDTH, "the board frame is the reference screen's width");
inline constexpr eng::Vec3 GS_SIZE_BLOCK{GS_WIDTH_BLOCK, GS_HEIGHT_BLOCK, 1};
inline constexpr eng::Vec3 GS_HALF_SIZE_BLOCK{GS_WIDTH_BLOCK / 2, GS_HEIGHT_BLOCK / 2, 0.5f};
inline constexpr float GS_SCALE_READY_BLOCK = 0.4f;

inline constexpr eng::Color GS_COLOR_CAMERA_BG{0.078f, 0.102f, 0.2f, 1};
inline constexpr eng::Color GS_COLOR_FLOOR_BLOCK{0.42f, 0.47f, 0.72f, 0.0f};

// --- draw layers and orders
inline constexpr STSortingOrderInfo GS_SORTING_INFO_BG_BLOCK{"Underground", -1};
// CBlock::SetSortingOrderInfo spreads one order over the parts: with 0 here the face gets 0, the
// blind overlay 1, and shadow and outline -2, which falls between GS_SORTING_INFO_BOARD_BG_BLOCK
// (-3) and GS_SORTING_INFO_BG_BLOCK (-1). Keep these distances in mind when changing an order.
inline constexpr STSortingOrderInfo GS_SORTING_INFO_BOARD_BLOCK{"Underground", 0};
inline constexpr STSortingOrderInfo GS_SORTING_INFO_BOARD_BG_BLOCK{"Underground", -3};
inline constexpr STSortingOrderInfo GS_SORTING_INFO_SHOOT_BLOCK{"Default", 1};
inline constexpr STSortingOrderInfo GS_SORTING_INFO_READY_BLOCK{"Overground", 3};
inline constexpr STSortingOrderInfo GS_SORTING_INFO_SPECIAL_BLOCK{"Overground", 5};
inline constexpr STSortingOrderInfo GS_SORTING_INFO_OBJ_CANVAS{"Foreground", 0};

// --- shot speeds (board units per second; y is negative toward the base)
inline constexpr eng::Vec3 GS_MAX_VELOCITY_SHOOT_BLOCK{0, GS_MAX_VELOCITY_Y_SHOOT_BLOCK, 0};

// --- timings (seconds)
inline constexpr float GS_DURATION_SHOOT_BLOCK_SCALE_ANIMATION = 0.25f;
inline constexpr float GS_DURATION_TEXT_MOVE_ANIMATION = 0.5f;
inline constexpr float GS_OFFSET_TEXT_MOVE_ANIMATION = 168;
inline constexpr float GS_DELAY_OVERFLOW = 0.5f;
inline constexpr float GS_DELTA_TIME_ADS = 0.35f;
inline constexpr float GS_DELAY_RETRY_REMOVE = 0.5f;
inline constexpr float GS_DELAY_BLOCK_REMOVE = 0.25f;

// --- rules
inline constexpr int GS_MAX_NUM_COMBO_SNDS = 8;
inline constexpr int GS_MAX_TIMES_RETRY = 2;
inline constexpr int GS_MAX_COUNT_RETRY_CHANCE = 5;
inline constexpr int GS_MAX_TIMES_FREE_ITEM = 3;
inline constexpr EBlockType GS_MAX_BLOCK_TYPE_COIN = EBlockType::BLOCK_TYPE_T;
// Last value with a face of its own. GetBlockSpriteName puts the number into
// GS_IMG_PATH_FORMAT_BLOCK up to and including this one and takes GS_IMG_PATH_BLOCK_MAX for larger
// ones, so raising it needs a sprite for each value added.
inline constexpr EBlockType GS_MAX_BLOCK_TYPE_SPRITE = EBlockType::BLOCK_TYPE_R;
inline constexpr float GS_SND_VOLUME_GET_COIN = 0.75f;

// --- pools and templates
inline constexpr std::string_view GS_KEY_TEXT_OBJ_POOL = "TextObjPool";
inline constexpr std::string_view GS_KEY_BLOCK_OBJ_POOL = "BlockObjPool";
// CParticle falls back to this key when its data names no pool, so the drop particles' pool has to
// be known under it.
inline constexpr std::string_view GS_KEY_DROP_PARTICLE_OBJ_POOL = "DropParticleObjPool";
inline constexpr std::string_view GS_OBJ_PATH_TEXT = "Prefabs/GameScene/GS_Text";
inline constexpr std::string_view GS_OBJ_PATH_BLOCK = "Prefabs/GameScene/GS_Block";
inline constexpr std::string_view GS_OBJ_PATH_DROP_PARTICLE = "Prefabs/GameScene/GS_DropParticle";
inline constexpr int GS_DEF_NUM_TEXT_OBJ = 10;
inline constexpr int GS_DEF_NUM_BLOCK_OBJ = 25;
inline constexpr int GS_DEF_NUM_DROP_PARTICLE_OBJ = 25;

inline constexpr std::string_view GS_OBJ_PATH_BOOST_ITEM_POPUP = "Prefabs/GameScene/GS_BoostItemPopup";
inline constexpr std::string_view GS_OBJ_PATH_RETRY_POPUP = "Prefabs/GameScene/GS_RetryPopup";
inline constexpr std::string_view GS_OBJ_PATH_GAME_OVER_POPUP = "Prefabs/GameScene/GS_GameOverPopup";
inline constexpr std::string_view GS_OBJ_PATH_CELEBRATION_POPUP = "Prefabs/GameScene/GS_CelebrationPopup";
inline constexpr std::string_view GS_OBJ_PATH_READY_POPUP = "Prefabs/GameScene/GS_ReadyPopup";
inline constexpr std::string_view GS_OBJ_PATH_PAUSE_POPUP = "Prefabs/GameScene/GS_PausePopup";
inline constexpr std::string_view GS_OBJ_PATH_PAUSE_MENU_POPUP = "Prefabs/GameScene/GS_PauseMenuPopup";
inline constexpr std::string_view GS_OBJ_NAME_BOOST_ITEM_POPUP = "BoostItemPopup";
inline constexpr std::string_view GS_OBJ_NAME_RETRY_POPUP = "RetryPopup";
inline constexpr std::string_view GS_OBJ_NAME_GAME_OVER_POPUP = "GameOverPopup";
inline constexpr std::string_view GS_OBJ_NAME_CELEBRATION_POPUP = "CelebrationPopup";
inline constexpr std::string_view GS_OBJ_NAME_READY_POPUP = "ReadyPopup";
inline constexpr std::string_view GS_OBJ_NAME_PAUSE_POPUP = "PausePopup";
inline constexpr std::string_view GS_OBJ_NAME_PAUSE_MENU_POPUP = "PauseMenuPopup";
inline constexpr std::string_view GS_OBJ_NAME_GAME_ITEM_USE_POPUP = "GameItemUsePopup";
inline constexpr std::string_view GS_OBJ_NAME_GAME_ITEM_STORE_POPUP = "GameItemStorePopup";

// --- objects of the scene and of the block template
inline constexpr std::string_view GS_OBJ_NAME_BOARD_ROOT = "BoardRoot";
inline constexpr std::string_view GS_OBJ_NAME_BG_ROOT = "BGRoot";
inline constexpr std::string_view GS_OBJ_NAME_READY_ROOT = "ReadyRoot";
inline constexpr std::string_view GS_OBJ_NAME_READY_BLOCK_POS = "ReadyBlockPos";
inline constexpr std::string_view GS_OBJ_NAME_TOUCH_RESPONDER = "TouchResponder";
inline constexpr std::string_view GS_OBJ_NAME_TEST_PANEL = "TestPanel";
inline constexpr std::string_view GS_OBJ_NAME_FX_CRITICAL_HIT = "FX_CriticalHit";
inline constexpr std::string_view GS_OBJ_NAME_SCORE_TEXT = "ScoreText";
inline constexpr std::string_view GS_OBJ_NAME_BEST_SCORE_TEXT = "BestScoreText";
inline constexpr std::string_view GS_OBJ_NAME_BEST_SCORE_NOTICE_TEXT = "BestScoreNoticeText";
inline constexpr std::string_view GS_OBJ_NAME_NEXT_BLOCK_IMG = "NextBlockImg";
inline constexpr std::string_view GS_OBJ_NAME_PAUSE_BTN = "PauseBtn";
inline constexpr std::string_view GS_OBJ_NAME_ADS_BTN = "AdsBtn";
inline constexpr std::string_view GS_OBJ_NAME_COIN_BTN = "CoinBtn";
inline constexpr std::string_view GS_OBJ_NAME_ITEM_A_BTN = "ItemABtn";
inline constexpr std::string_view GS_OBJ_NAME_ITEM_B_BTN = "ItemBBtn";
inline constexpr std::string_view GS_OBJ_NAME_NUMBER_TEXT = "NumberText";

// Same text as GS_OBJ_NAME_NUMBER_TEXT, but CBlock::Awake looks this one up below the block's own
// object.
inline constexpr std::string_view GS_OBJ_NAME_BLOCK_TEXT = "NumberText";
inline constexpr std::string_view GS_OBJ_NAME_REMOVE_IMG = "BlockDelete";
inline constexpr std::string_view GS_OBJ_NAME_BLOCK_SPRITE = "BlockSprite";
inline constexpr std::string_view GS_OBJ_NAME_SHADOW_SPRITE = "ShadowSprite";
inline constexpr std::string_view GS_OBJ_NAME_OUTLINE_SPRITE = "OutlineSprite";
inline constexpr std::string_view GS_OBJ_NAME_BLIND_SPRITE = "BlindSprite";
// The same child as GS_OBJ_NAME_BLOCK_SPRITE: CBlock expects both the sprite renderer and the
// animator on it, so renaming the child means changing both constants.
inline constexpr std::string_view GS_OBJ_NAME_HIT_CONTROLLER = "BlockSprite";
inline constexpr std::string_view GS_OBJ_NAME_MERGE_PARTICLE_A = "FX_Block_Hit";
inline constexpr std::string_view GS_PARAMETER_NAME_MERGE_TRIGGER = "Merge";
inline constexpr std::string_view GS_PARAMETER_NAME_CANCEL_TRIGGER = "Cancel";
inline constexpr std::string_view GS_PARAMETER_NAME_BUY_TRIGGER = "ItemGet";

// --- sprites
inline constexpr std::string_view GS_IMG_PATH_BLOCK_COIN = "GS_Block_Coin";
inline constexpr std::string_view GS_IMG_PATH_BLOCK_MAX = "GS_Block_Max";
inline constexpr std::string_view GS_IMG_PATH_FORMAT_BLOCK = "GS_Block_{0}";
// The same faces without their number, for a face that a text labels.
inline constexpr std::string_view GS_IMG_PATH_BLOCK_PLAIN_MAX = "GS_BlockPlain_Max";
inline constexpr std::string_view GS_IMG_PATH_FORMAT_BLOCK_PLAIN = "GS_BlockPlain_{0}";
inline constexpr std::string_view GS_IMG_PATH_GAME_ITEM_BTN_NORMAL = "GS_ItemBtn";
inline constexpr std::string_view GS_IMG_PATH_GAME_ITEM_BTN_SELECT = "GS_ItemBtn_Select";
// Needs an integer, padded to two digits: 1 gives "GS_ItemIcon_01".
inline constexpr std::string_view GS_IMG_PATH_FORMAT_GAME_ITEM = "GS_ItemIcon_{0:02}";

// --- sounds
inline constexpr std::string_view GS_SND_PATH_SHOOT = "Sounds/GameScene/GS_Shoot";
inline constexpr std::string_view GS_SND_PATH_GET_COIN = "Sounds/GameScene/GS_GetCoin";
inline constexpr std::string_view GS_SND_PATH_BEST_SCORE = "Sounds/GameScene/GS_BestScore";
inline constexpr std::string_view GS_SND_PATH_CELEBRATION = "Sounds/GameScene/GS_Celebration";
inline constexpr std::string_view GS_SND_PATH_GAME_ITEM_USE = "Sounds/GameScene/GS_GameItemUse";
// Filled with the combo sound number, two digits: GS_Combo_01 ... GS_Combo_08.
inline constexpr std::string_view GS_SND_PATH_FORMAT_COMBO = "Sounds/GameScene/GS_Combo_{0:02}";

// --- formats
inline constexpr std::string_view GS_FORMAT_SCORE = "+{0}";
inline constexpr std::string_view GS_FORMAT_NUM_COINS = "+{0}";
// Unlike the two formats above, this one puts a space after the plus: 50 gives "+ 50".
inline constexpr std::string_view GS_FORMAT_GAME_OP_NUM_COINS = "+ {0}";
inline constexpr std::string_view GS_OBJ_NAME_FORMAT_HEART_ICON_IMG = "HeartIconImg_{0:02}";

} // namespace KDefine

namespace KDefine {

// The message the overlay's scene manager refreshes its coin counter on.
inline constexpr std::string_view GS_FUNC_NAME_UPDATE_UI_STATE = "UpdateUIState";
inline constexpr std::string_view GS_KEY_GAME_ITEM_BUY_TEXT = "GAME_SM_GAME_ITEM_BUY_TEXT";

} // namespace KDefine
