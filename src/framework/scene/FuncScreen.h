#pragma once
// Screen functions: the safe area, the screen size, the resolution scale for screens
// narrower than 9:16, the frame rate and quality, and the set-up of screen-wide canvases.
// With a_bIsRuntime false (the engine without a device screen) the main camera's pixel
// size stands in for the screen. Main thread.
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "framework/base/EQualityLevel.h"

namespace Func {

// Pixels, x and y from the bottom-left corner.
eng::Rect GetSafeArea(bool a_bIsRuntime = true);
eng::Vec2 GetDeviceScreenSize(bool a_bIsRuntime = true);
// W / (0.5625 H) on a screen narrower than 9:16, else 1.
float GetResolutionScale(bool a_bIsRuntime = true);
// (720, 1280) x GetResolutionScale.
eng::Vec2 GetResolution(bool a_bIsRuntime = true);
// The safe-area insets as fractions of the screen.
float GetLeftScreenScale(bool a_bIsRuntime = true);
float GetRightScreenScale(bool a_bIsRuntime = true);
float GetTopScreenScale(bool a_bIsRuntime = true);
float GetBottomScreenScale(bool a_bIsRuntime = true);

// The screen never sleeps; multi-touch as asked; the frame rate is the smaller of the
// target and the display's refresh rate; AUTO selects quality level 0.
void SetupQuality(int a_nTargetFrameRate, bool a_bIsEnableMultiTouch,
                  EQualityLevel a_eQualityLevel = EQualityLevel::AUTO,
                  bool a_bIsApplyExpensiveChange = false);
// The quality level selected last (0 until SetupQuality); the renderer has one look.
int GetQualityLevel();

// The object's canvas draws over every camera at that sorting order; its scaler scales
// with the screen to fit the 720 x 1280 reference (expand), 1 reference pixel per unit.
void SetupScreenUI(eng::GameObject* a_oScreenUI, int a_nSortingOrder);

} // namespace Func
