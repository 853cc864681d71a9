/*
 * Derives screen measures and applies screen settings. GetDeviceScreenSize and GetSafeArea choose
 * between the device and the camera, and the scale, resolution and inset functions build on them
 * with the same flag, so the two sources are not mixed within one result. Measures are worked out
 * again on each call; the quality level is the one value stored here.
 */
#include "framework/scene/FuncScreen.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "framework/base/KFrameworkDefine.h"
#include "framework/scene/CSceneManager.h"

#include <algorithm>

namespace Func {
namespace {

int g_nQualityLevel = 0;

// 9:16.
constexpr float kMinAspect = 0.5625f;

eng::Vec2 CameraPixelSize() {
    eng::Camera* camera = CSceneManager::MainCamera.Get();
    // When CSceneManager holds no live main camera the engine's own is used, and with neither, the
    // screen size.
    if (!camera) camera = eng::Camera::main();
    return camera ? eng::Vec2{camera->pixelWidth(), camera->pixelHeight()} : eng::Screen::size();
}

} // namespace

eng::Rect GetSafeArea(bool a_bIsRuntime) {
    if (a_bIsRuntime) return eng::Screen::safeArea();
    const eng::Vec2 size = CameraPixelSize();
    // This area covers the whole size, so for a non-zero size the four inset functions return 0
    // when the flag is false.
    return {0, 0, size.x, size.y};
}

eng::Vec2 GetDeviceScreenSize(bool a_bIsRuntime) {
    return a_bIsRuntime ? eng::Screen::size() : CameraPixelSize();
}

float GetResolutionScale(bool a_bIsRuntime) {
    const eng::Vec2 size = GetDeviceScreenSize(a_bIsRuntime);
    // On 1080 x 2400 the 9:16 width would be 2400 * 0.5625 = 1350, so the scale is 1080 / 1350 =
    // 0.8 and GetResolution gives 576 x 1024; on 1080 x 1920 the widths are equal and the scale is
    // 1.
    return size.x < size.y * kMinAspect ? size.x / (size.y * kMinAspect) : 1.0f;
}

eng::Vec2 GetResolution(bool a_bIsRuntime) {
    return eng::Vec2{KDefine::B_SCREEN_WIDTH, KDefine::B_SCREEN_HEIGHT} * GetResolutionScale(a_bIsRuntime);
}

float GetLeftScreenScale(bool a_bIsRuntime) {
    return GetSafeArea(a_bIsRuntime).x / GetDeviceScreenSize(a_bIsRuntime).x;
}

float GetRightScreenScale(bool a_bIsRuntime) {
    const eng::Rect area = GetSafeArea(a_bIsRuntime);
    const float width = GetDeviceScreenSize(a_bIsRuntime).x;
    return (width - (area.x + area.w)) / width;
}

float GetTopScreenScale(bool a_bIsRuntime) {
    const eng::Rect area = GetSafeArea(a_bIsRuntime);
    const float height = GetDeviceScreenSize(a_bIsRuntime).y;
    // The y axis runs upwards, so the top inset is what remains above the area: height 2400 with y
    // 60 and h 2220 leaves 120, which gives 0.05.
    return (height - (area.y + area.h)) / height;
}

float GetBottomScreenScale(bool a_bIsRuntime) {
    return GetSafeArea(a_bIsRuntime).y / GetDeviceScreenSize(a_bIsRuntime).y;
}

void SetupQuality(int a_nTargetFrameRate, bool a_bIsEnableMultiTouch, EQualityLevel a_eQualityLevel,
                  bool /*a_bIsApplyExpensiveChange*/) {
    eng::Screen::SetSleepTimeout(-1);
    eng::Input::SetMultiTouchEnabled(a_bIsEnableMultiTouch);
    // A target of 120 on a 60 Hz display becomes 60.
    eng::Time::SetTargetFrameRate(std::min(a_nTargetFrameRate, eng::Screen::currentResolution().refreshRate));
    g_nQualityLevel = a_eQualityLevel == EQualityLevel::AUTO ? 0 : static_cast<int>(a_eQualityLevel);
}

int GetQualityLevel() {
    return g_nQualityLevel;
}

void SetupScreenUI(eng::GameObject* a_oScreenUI, int a_nSortingOrder) {
    if (!a_oScreenUI) return;
    if (auto* canvas = a_oScreenUI->GetComponent<eng::Canvas>()) {
        canvas->SetSortingOrder(a_nSortingOrder);
        canvas->SetRenderMode(eng::RenderMode::ScreenSpaceOverlay);
        canvas->SetPixelPerfect(false);
    }
    if (auto* scaler = a_oScreenUI->GetComponent<eng::CanvasScaler>()) {
        scaler->SetScaleMode(eng::CanvasScaleMode::ScaleWithScreenSize);
        scaler->SetScreenMatchMode(eng::ScreenMatchMode::Expand);
        scaler->SetReferenceResolution({KDefine::B_SCREEN_WIDTH, KDefine::B_SCREEN_HEIGHT});
        scaler->SetReferencePixelsPerUnit(KDefine::B_REF_PIXELS_UNIT);
    }
}

} // namespace Func
