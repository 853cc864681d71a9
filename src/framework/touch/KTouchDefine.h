#pragma once
// Constants of the touch components: the press tints, the press scale, and the paging
// scroll view's names and values.
#include "engine/base/Math.h"
#include "foundation/KDefine.h"

#include <string_view>

namespace KDefine {

inline constexpr eng::Color U_DEF_COLOR_NORMAL{1, 1, 1, 1};
inline constexpr eng::Color U_DEF_COLOR_SELECT{0.5f, 0.5f, 0.5f, 1};
inline constexpr eng::Color U_DEF_COLOR_DISABLE{0.5f, 0.5f, 0.5f, 1};
inline constexpr float U_DEF_DURATION_TOUCH_FADE_ANIMATION = 0.25f;
inline constexpr float U_DEF_SCALE_TOUCH = 1.05f;

inline constexpr std::string_view U_OBJ_NAME_SCROLL_V_CONTENT = "Content";
inline constexpr std::string_view U_OBJ_NAME_SCROLL_V_VIEWPORT = "Viewport";
inline constexpr float U_DEF_DISTANCE_PAGE = 25;
inline constexpr float U_DEF_SCALE_PAGE_SCROLL = 0.35f;
inline constexpr float U_DEF_DURATION_PAGE_SCROLL_ANIMATION = 0.25f;

} // namespace KDefine
