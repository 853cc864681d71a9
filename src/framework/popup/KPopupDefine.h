#pragma once
// Constants of the popups: object names and templates, animation values, the alert's
// data keys and layout offsets, the background colours and the toast's duration.
#include "engine/base/Math.h"
#include "foundation/KDefine.h"

#include <limits>
#include <string_view>

namespace KDefine {

// --- object names and templates
inline constexpr std::string_view U_OBJ_NAME_POPUP_CONTENT_ROOT = "Contents";
inline constexpr std::string_view U_OBJ_NAME_POPUP_CLOSE_BTN = "CloseBtn";
inline constexpr std::string_view U_OBJ_NAME_FORMAT_POPUP_TOUCH_RESPONDER = "PopupTouchResponder_{0}";
inline constexpr std::string_view U_OBJ_NAME_ALERT_POPUP = "AlertPopup";
inline constexpr std::string_view U_OBJ_PATH_ALERT_POPUP = "Prefabs/Utility/Popup/U_AlertPopup";
inline constexpr std::string_view U_OBJ_NAME_TOAST_POPUP = "ToastPopup";
inline constexpr std::string_view U_OBJ_PATH_TOAST_POPUP = "Prefabs/Utility/Popup/U_ToastPopup";
inline constexpr std::string_view U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER = "ActivityIndicatorTouchResponder";

// The alert's children.
inline constexpr std::string_view U_OBJ_NAME_ALERT_P_TITLE_TEXT = "TitleText";
inline constexpr std::string_view U_OBJ_NAME_ALERT_P_MSG_TEXT = "MsgText";
inline constexpr std::string_view U_OBJ_NAME_ALERT_P_BG_IMG = "BGImg";
inline constexpr std::string_view U_OBJ_NAME_ALERT_P_OK_BTN = "OKBtn";
inline constexpr std::string_view U_OBJ_NAME_ALERT_P_CANCEL_BTN = "CancelBtn";
inline constexpr std::string_view U_OBJ_NAME_TOAST_P_MSG_TEXT = "MsgText";

// --- animation. A show delay at or below the smallest positive float means "at the end
// of the frame".
inline constexpr float U_DEF_DELAY_POPUP_SHOW_ANIMATION = std::numeric_limits<float>::denorm_min();
inline constexpr float U_DEF_DURATION_POPUP_ANIMATION = 0.35f;
inline constexpr float U_DEF_DURATION_POPUP_BG_ANIMATION = 0.25f;
inline constexpr float U_MIN_SCALE_POPUP = 0.001f;
inline constexpr float U_DEF_DURATION_TOAST_POPUP = 2.0f;

// --- colours
inline constexpr eng::Color G_DEF_COLOR_POPUP_BG{0.14f, 0.3f, 0.4f, 0.5f};
inline constexpr eng::Color G_DEF_COLOR_ACTIVITY_INDICATOR_BG{0.14f, 0.3f, 0.4f, 0.5f};

// --- the alert's data keys
inline constexpr std::string_view U_KEY_ALERT_P_TITLE = "Title";
inline constexpr std::string_view U_KEY_ALERT_P_MSG = "Msg";
inline constexpr std::string_view U_KEY_ALERT_P_OK_BTN_TEXT = "OKBtnText";
inline constexpr std::string_view U_KEY_ALERT_P_CANCEL_BTN_TEXT = "CancelBtnText";

// --- the alert's layout (reference units)
inline constexpr float G_V_OFFSET_ALERT_P_TITLE = 70;
inline constexpr float G_V_OFFSET_ALERT_P_BTN = 65;
inline constexpr float G_H_OFFSET_ALERT_P_BTN = 40;
inline constexpr float G_H_OFFSET_ALERT_P_BG = 75;
inline constexpr float G_V_OFFSET_ALERT_P_BG = 40;
inline constexpr float G_V_EXTRA_OFFSET_ALERT_P_TITLE = 0;
inline constexpr float G_V_EXTRA_OFFSET_ALERT_P_MSG = 15;
inline constexpr float G_V_EXTRA_OFFSET_ALERT_P_BTN = 0;

} // namespace KDefine
