/*
 * Gathers compile-time values that code and scene data have to agree on, so that a name or number
 * is spelled once. Everything is inline constexpr, which lets many source files include the header
 * and still share one definition of each constant. Several groups depend on each other: the
 * positions follow from the anchors and the reference size, the camera masks from the layer
 * numbers, and the canvas orders from which canvas has to come last. Change such values together.
 */
#pragma once
// Constants of the scene and UI framework: scene names, the named layout objects a scene
// provides, layout and camera values, touch responders, fades, resources and sounds.
#include "engine/base/Math.h"
#include "foundation/KDefine.h"

#include <string_view>

// A canvas's sorting layer and its order inside it.
struct STSortingOrderInfo {
    // Does not own its text: it must view characters that outlive the struct, as the string
    // literals below do.
    std::string_view m_oSortingLayer;
    int m_nOrder = 0;
};

namespace KDefine {

// --- scenes
inline constexpr std::string_view B_SCENE_NAME_INIT = "00.InitScene";
// The numeric prefix is part of the name, so a comparison with "SetupScene" alone fails.
inline constexpr std::string_view B_SCENE_NAME_SETUP = "00.SetupScene";
inline constexpr std::string_view B_SCENE_NAME_SPLASH = "01.SplashScene";
inline constexpr std::string_view B_SCENE_NAME_START = "01.StartScene";
inline constexpr std::string_view B_SCENE_NAME_AGREE = "01.AgreeScene";
inline constexpr std::string_view B_SCENE_NAME_INTRO = "01.IntroScene";
inline constexpr std::string_view B_SCENE_NAME_LOADING = "01.LoadingScene";

// --- reference layout: anchors (fractions of the parent rectangle) and the same nine
// points on the 720 x 1280 reference rectangle, origin bottom left.
inline constexpr eng::Vec2 B_ANCHOR_TOP_LEFT{0, 1};
// The y axis points up, so 1 is the top edge and 0 the bottom edge.
inline constexpr eng::Vec2 B_ANCHOR_TOP_CENTER{0.5f, 1};
inline constexpr eng::Vec2 B_ANCHOR_TOP_RIGHT{1, 1};
inline constexpr eng::Vec2 B_ANCHOR_MIDDLE_LEFT{0, 0.5f};
inline constexpr eng::Vec2 B_ANCHOR_MIDDLE_CENTER{0.5f, 0.5f};
inline constexpr eng::Vec2 B_ANCHOR_MIDDLE_RIGHT{1, 0.5f};
inline constexpr eng::Vec2 B_ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr eng::Vec2 B_ANCHOR_BOTTOM_CENTER{0.5f, 0};
inline constexpr eng::Vec2 B_ANCHOR_BOTTOM_RIGHT{1, 0};

// Each position is the anchor of the same name times the reference size: the middle right anchor
// (1, 0.5) gives (720, 640), and the centre gives (360, 640). A change to an anchor does not carry
// over to its position, because the two tables are written separately.
inline constexpr eng::Vec3 B_POS_TOP_LEFT{0, B_SCREEN_HEIGHT, 0};
inline constexpr eng::Vec3 B_POS_TOP_CENTER{B_SCREEN_WIDTH / 2, B_SCREEN_HEIGHT, 0};
inline constexpr eng::Vec3 B_POS_TOP_RIGHT{B_SCREEN_WIDTH, B_SCREEN_HEIGHT, 0};
inline constexpr eng::Vec3 B_POS_MIDDLE_LEFT{0, B_SCREEN_HEIGHT / 2, 0};
inline constexpr eng::Vec3 B_POS_MIDDLE_CENTER{B_SCREEN_WIDTH / 2, B_SCREEN_HEIGHT / 2, 0};
inline constexpr eng::Vec3 B_POS_MIDDLE_RIGHT{B_SCREEN_WIDTH, B_SCREEN_HEIGHT / 2, 0};
inline constexpr eng::Vec3 B_POS_BOTTOM_LEFT{0, 0, 0};
inline constexpr eng::Vec3 B_POS_BOTTOM_CENTER{B_SCREEN_WIDTH / 2, 0, 0};
inline constexpr eng::Vec3 B_POS_BOTTOM_RIGHT{B_SCREEN_WIDTH, 0, 0};

inline constexpr eng::Vec3 B_SCALE_NORMAL{1, 1, 1};
// At one pixel per unit, a length has the same number in both measures: 720 reference pixels are
// 720 units.
inline constexpr float B_REF_PIXELS_UNIT = 1;

// --- named objects of a scene
inline constexpr std::string_view U_OBJ_NAME_SCENE_SCENE_MANAGER = "SceneManager";
// These names all differ, but some contain others ("UIs" is part of "FixUIs", "ObjCanvas" of
// "ObjCanvasRoot"), so they have to be compared whole and not by substring.
inline constexpr std::string_view U_OBJ_NAME_SCENE_UI_TOP = "UIRoot";
inline constexpr std::string_view U_OBJ_NAME_SCENE_UI_BASE = "Canvas";
inline constexpr std::string_view U_OBJ_NAME_SCENE_UI_ROOT = "UIs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_FIX_UI_ROOT = "FixUIs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_LEFT_UI_ROOT = "LeftUIs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_RIGHT_UI_ROOT = "RightUIs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_TOP_UI_ROOT = "TopUIs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_BOTTOM_UI_ROOT = "BottomUIs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_POPUP_UI_ROOT = "PopupUIs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_TOPMOST_UI_ROOT = "TopmostUIs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_BASE = "Base";
// The object roots mirror the UI roots above: "LeftObjs" stands beside "LeftUIs", "TopObjs" beside
// "TopUIs", and so on for the fixed, right and bottom ones.
inline constexpr std::string_view U_OBJ_NAME_SCENE_OBJ_BASE = "ObjRoot";
inline constexpr std::string_view U_OBJ_NAME_SCENE_OBJ_ROOT = "Objs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_FIX_OBJ_ROOT = "FixObjs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_LEFT_OBJ_ROOT = "LeftObjs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_RIGHT_OBJ_ROOT = "RightObjs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_TOP_OBJ_ROOT = "TopObjs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_BOTTOM_OBJ_ROOT = "BottomObjs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_OBJECT_CANVAS_TOP = "ObjCanvasRoot";
inline constexpr std::string_view U_OBJ_NAME_SCENE_OBJECT_CANVAS_BASE = "ObjCanvas";
inline constexpr std::string_view U_OBJ_NAME_SCENE_OBJECT_CANVAS_ROOT = "CanvasObjs";
inline constexpr std::string_view U_OBJ_NAME_SCENE_UI_CAMERA = "UI Camera";
inline constexpr std::string_view U_OBJ_NAME_SCENE_MAIN_CAMERA = "Main Camera";
inline constexpr std::string_view U_OBJ_NAME_SCENE_MAIN_LIGHT = "Directional Light";

// The roots inside the four screen-wide canvases, and the blind images that cover what
// lies outside the safe area.
inline constexpr std::string_view U_OBJ_NAME_SCREEN_BLIND_UI_ROOT = "ScreenBlindUIs";
// The "Screen" prefix keeps these apart from a scene's own roots, such as "PopupUIs" and
// "TopmostUIs".
inline constexpr std::string_view U_OBJ_NAME_SCREEN_POPUP_UI_ROOT = "ScreenPopupUIs";
inline constexpr std::string_view U_OBJ_NAME_SCREEN_TOPMOST_UI_ROOT = "ScreenTopmostUIs";
inline constexpr std::string_view U_OBJ_NAME_SCREEN_ABSOLUTE_UI_ROOT = "ScreenAbsoluteUIs";
inline constexpr std::string_view U_OBJ_NAME_LEFT_BLIND_IMG = "LeftBlindImg";
inline constexpr std::string_view U_OBJ_NAME_RIGHT_BLIND_IMG = "RightBlindImg";
inline constexpr std::string_view U_OBJ_NAME_TOP_BLIND_IMG = "TopBlindImg";
inline constexpr std::string_view U_OBJ_NAME_BOTTOM_BLIND_IMG = "BottomBlindImg";

// Overlay sorting orders of the screen-wide canvases.
inline constexpr int U_SORTING_ORDER_SCREEN_POPUP_UI = 0;
inline constexpr int U_SORTING_ORDER_SCREEN_TOPMOST_UI = 1;
inline constexpr int U_SORTING_ORDER_SCREEN_ABSOLUTE_UI = 2;
// The highest of the four orders, so the blind canvas ranks after popup, topmost and absolute UI.
// A new screen-wide canvas needs an order below this one to stay under the blinds.
inline constexpr int U_SORTING_ORDER_SCREEN_BLIND_UI = 3;

// --- colours
inline constexpr eng::Color U_DEF_COLOR_TRANSPARENT{0, 0, 0, 0};
// Shares its black with the transparent colour above and differs only in alpha, so a blend between
// the two changes opacity without passing through another tint.
inline constexpr eng::Color U_DEF_COLOR_BLIND_UI{0, 0, 0, 1};
inline constexpr eng::Color U_DEF_COLOR_SCREEN_FADE{0, 0, 0, 1};
// The float divisor matters: 65 / 255 in integers would be 0, giving black, while 65 / 255.0f is
// about 0.255, a dark grey.
inline constexpr eng::Color G_DEF_COLOR_CAMERA_BG{65 / 255.0f, 65 / 255.0f, 65 / 255.0f, 1};

// --- cameras, canvases and lights
inline constexpr float U_DEF_DISTANCE_CAMERA_PLANE = 5;
inline constexpr float U_DISTANCE_CAMERA_FAR_PLANE = 5000;
// Must be above 0, since a perspective projection divides by it. Making it smaller also costs
// depth precision, as the far to near ratio is already 50000.
inline constexpr float U_DISTANCE_CAMERA_NEAR_PLANE = 0.1f;
inline constexpr eng::Rect U_RECT_UI_CAMERA{0, 0, 1, 1};
// The same rectangle as the UI camera's, so the two views overlap completely and the depths below
// tell them apart.
inline constexpr eng::Rect U_RECT_MAIN_CAMERA{0, 0, 1, 1};
inline constexpr float U_DEPTH_UI_CAMERA = 50;
// Lower than the UI camera's depth; the gap from -50 to 50 leaves room for cameras ranked between
// the two.
inline constexpr float U_DEPTH_MAIN_CAMERA = -50;
// Layer 5 is the UI layer; the main camera sees default (0), transparent effects (1),
// ignore raycast (2), water (4) and UI (5).
inline constexpr int U_DEF_LAYER_MASK_UI_CAMERA = 1 << 5;
// Adds up to 1 + 2 + 4 + 16 + 32 = 55. Bit 3 is left out, and bit 5 is set here too, so UI-layer
// objects pass both masks.
inline constexpr int U_DEF_LAYER_MASK_MAIN_CAMERA = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 4) | (1 << 5);
inline constexpr STSortingOrderInfo G_SORTING_ORDER_INFO_UI_CANVAS{"DefaultUI", 0};
// Has the same order, 0, as the UI canvas, so only the sorting layer separates the two.
inline constexpr STSortingOrderInfo G_SORTING_ORDER_INFO_OBJ_CANVAS{"Default", 0};
// The same text as in the object canvas entry above but a separate literal: rename both together.
inline constexpr std::string_view U_SORTING_LAYER_DEFAULT = "Default";
inline constexpr eng::Vec3 G_ROTATION_MAIN_LIGHT{45, 45, 0};

// --- durations
inline constexpr float U_DEF_DURATION_ANIMATION = 0.25f;
inline constexpr float U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION = 0.15f;
inline constexpr float U_DEF_DURATION_SCREEN_FADE_OUT_ANIMATION = 0.15f;

// --- touch responders and the screen fade
inline constexpr std::string_view U_OBJ_PATH_TOUCH_RESPONDER = "Prefabs/Utility/Responder/U_TouchResponder";
// The {0} is filled in per responder, so each gets a key of its own: an argument of 2 gives
// "SceneMTouchResponder_2". The screen fade below has a fixed name without a placeholder.
inline constexpr std::string_view U_KEY_FORMAT_SCENE_M_TOUCH_RESPONDER = "SceneMTouchResponder_{0}";
inline constexpr std::string_view U_OBJ_NAME_SCREEN_F_TOUCH_RESPONDER = "ScreenFadeTouchResponder";

// --- scene loading: an asynchronous load stops at this progress while its activation is
// held back.
inline constexpr float U_MAX_PERCENT_ASYNC_SCENE_LOAD = 0.9f;

// --- resources
inline constexpr std::string_view U_MESH_NAME_DEF_MESH = "DefaultMesh";
inline constexpr std::string_view U_IMG_NAME_DEF_SPRITE = "DefaultSprite";
inline constexpr std::string_view U_IMG_NAME_SPRITE_CLONE = "(Clone)";
// The atlas, prefab and sound paths are written with forward slashes and without a file extension.
inline constexpr std::string_view G_SPRITE_A_PATH_SPRITE_ATLAS_01 = "SpriteAtlases/Global/G_SpriteAtlas_01";
inline constexpr std::string_view G_SPRITE_A_PATH_SPRITE_ATLAS_02 = "SpriteAtlases/Global/G_SpriteAtlas_02";
inline constexpr std::string_view G_SPRITE_A_PATH_SPRITE_ATLAS_03 = "SpriteAtlases/Global/G_SpriteAtlas_03";

// --- sounds
inline constexpr int U_MAX_NUM_DUPLICATE_FX_SNDS = 5;
inline constexpr std::string_view U_OBJ_NAME_SND_M_BG_SND = "BGSnd";
inline constexpr std::string_view U_OBJ_NAME_SND_M_FX_SND = "FXSnd";
inline constexpr std::string_view U_OBJ_PATH_BG_SND = "Prefabs/Utility/Sound/U_BGSnd";
inline constexpr std::string_view U_OBJ_PATH_FX_SND = "Prefabs/Utility/Sound/U_FXSnd";
inline constexpr std::string_view U_SND_PATH_G_TOUCH_BEGAN = "Sounds/Global/G_TouchBegan";
inline constexpr std::string_view U_SND_PATH_G_TOUCH_ENDED = "Sounds/Global/G_TouchEnded";

} // namespace KDefine
