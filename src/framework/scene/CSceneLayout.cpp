/*
 * Works out the canvas size and safe-area offsets, stores them in the static fields of
 * CSceneManager, and resizes what depends on them. Refresh compares the screen's revision with the
 * one it last used and, on a change, runs Compute before anything is laid out, since the resizing
 * reads the new CanvasSize. The state is kept in file-level variables, so there is one layout for
 * the whole program.
 */
#include "framework/scene/CSceneLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/popup/CPopup.h"
#include "framework/scene/CSceneManager.h"
#include "framework/scene/FuncScreen.h"

#include <algorithm>
#include <vector>

namespace {

bool g_bIsMade = false;
// The screen revision the current layout was made for; it means something only while g_bIsMade is
// true.
unsigned g_nScreenRevision = 0;
int g_nRevision = 0;

// The canvas whose size is the layout's: the root scene's UI canvas, else the first root
// canvas of the active scene (a scene without a scene manager, such as the demo).
eng::Canvas* LayoutCanvas() {
    if (eng::Canvas* canvas = CSceneManager::UICanvas.Get()) return canvas;
    eng::Engine* engine = eng::Engine::Current();
    eng::Scene* scene = engine ? engine->activeScene() : nullptr;
    if (!scene) return nullptr;
    for (const auto& root : scene->rootObjects()) {
        eng::Canvas* canvas = root->GetComponentInChildren<eng::Canvas>();
        if (canvas && canvas->isRootCanvas()) return canvas;
    }
    return nullptr;
}

void Resize(eng::GameObject* a_oObject, eng::Vec2 a_stSize) {
    if (eng::RectTransform* rect = a_oObject ? a_oObject->rectTransform() : nullptr) rect->SetSize(a_stSize);
}

} // namespace

void CSceneLayout::Compute(eng::Canvas* a_oCanvas) {
    if (a_oCanvas && a_oCanvas->isRootCanvas()) {
        // The canvas is refreshed first, because its size and scale may still be those of the old
        // screen.
        a_oCanvas->Refresh();
        CSceneManager::CanvasSize = a_oCanvas->rectTransform()->size();
        CSceneManager::CanvasScale = a_oCanvas->transform()->localScale();
    } else {
        const eng::Vec2 screen = eng::Screen::size();
        // The smaller ratio is used, so the result is never below the reference size on either
        // axis. With a reference of 100 x 200 and a screen of 300 x 400 the ratios are 3 and 2,
        // and the size becomes 150 x 200.
        const float scale = std::min(screen.x / KDefine::B_SCREEN_WIDTH, screen.y / KDefine::B_SCREEN_HEIGHT);
        CSceneManager::CanvasSize = screen / scale;
    }
    const eng::Vec2 size = CSceneManager::CanvasSize;
    // Offsets are shares of the canvas size, with right and top negated so that positive shares
    // point inward. On a canvas 1000 wide, a share of 0.05 gives +50 on the left and -50 on the
    // right.
    CSceneManager::LeftUIOffset = CSceneManager::LeftObjectOffset = Func::GetLeftScreenScale() * size.x;
    CSceneManager::RightUIOffset = CSceneManager::RightObjectOffset = -Func::GetRightScreenScale() * size.x;
    CSceneManager::TopUIOffset = CSceneManager::TopObjectOffset = -Func::GetTopScreenScale() * size.y;
    CSceneManager::BottomUIOffset = CSceneManager::BottomObjectOffset = Func::GetBottomScreenScale() * size.y;
}

bool CSceneLayout::Refresh() {
    if (g_bIsMade && g_nScreenRevision == eng::Screen::revision()) return false;
    g_bIsMade = true;
    g_nScreenRevision = eng::Screen::revision();
    Compute(LayoutCanvas());

    // Held by handle: laying out runs no hook, but the list must not change under us.
    for (const auto& manager : CSceneRegistry::Managers()) {
        if (CSceneManager* live = manager.Get()) live->ApplyLayout();
    }
    const eng::Vec2 size = CSceneManager::CanvasSize;
    for (const auto& [key, info] : CTouchResponders::m_oInfoList)
        Resize(info.m_oTouchResponder.Get(), size);
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->ForEachObject([&](eng::GameObject* a_oObject) {
            // Popups are found by walking all objects; Resize skips a popup that has no touch
            // responder.
            for (CPopup* popup : a_oObject->GetComponents<CPopup>())
                Resize(popup->TouchResponder(), size);
        });
    }
    ++g_nRevision;
    return true;
}

int CSceneLayout::Revision() {
    return g_nRevision;
}

void CSceneLayout::Reset() {
    // The revision count is left running. If it stood at 7, the next layout makes it 8, so a user
    // that remembers 7 still notices the change.
    g_bIsMade = false;
}
