#include "app/StateDump.h"

#include "game/scene/GameItemStateQuery.h"
#include "game/scene/GameStateQuery.h"

#include "app/demo/CDemoTapCounter.h"
#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/popup/CPopup.h"
#include "framework/scene/CSceneManager.h"
#include "scenes/title/CRecordsPopup.h"
#include "services/CServicesLog.h"

#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

// Names come in the engine's visiting order, and two live popups of the same name give two
// entries. Without an engine the list is empty.
std::vector<std::string> LivePopupNames() {
    std::vector<std::string> names;
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->ForEachObject([&](eng::GameObject* o) {
            // A popup that is hidden, or already on its way out, does not count as live, even
            // though its object still exists.
            if (o->activeInHierarchy() && !o->IsBeingDestroyed() && o->GetComponent<CPopup>())
                names.push_back(o->name());
        });
    }
    return names;
}

namespace {

// One dumped rectangle from two opposite corners in the object's space.
nlohmann::ordered_json RectEntry(const eng::Scene* a_oScene, std::string_view a_oRoot,
                                 const eng::GameObject* a_oObj, eng::Vec3 a_stLow, eng::Vec3 a_stHigh) {
    const eng::Vec2 low = eng::ScreenToReference(eng::WorldToScreen(a_oObj, a_stLow));
    const eng::Vec2 high = eng::ScreenToReference(eng::WorldToScreen(a_oObj, a_stHigh));
    return {{"scene", a_oScene->name()},    {"root", a_oRoot},
            {"name", a_oObj->name()},       {"x", std::min(low.x, high.x)},
            {"y", std::min(low.y, high.y)}, {"w", std::abs(high.x - low.x)},
            {"h", std::abs(high.y - low.y)}};
}

bool IsShown(const eng::GameObject* a_oObj) {
    return a_oObj->activeInHierarchy() && !a_oObj->IsBeingDestroyed();
}

// The root's children with a rectangle; a group without a size of its own (a button row)
// is followed by its children, so what it holds can be checked too.
void AddChildRects(nlohmann::ordered_json& a_oRects, const eng::Scene* a_oScene, std::string_view a_oRoot,
                   const eng::GameObject* a_oParent) {
    for (std::size_t i = 0; i < a_oParent->childCount(); ++i) {
        const eng::GameObject* child = a_oParent->child(i);
        const eng::RectTransform* rect = child->rectTransform();
        if (!rect || !IsShown(child)) continue;
        eng::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        a_oRects.push_back(RectEntry(a_oScene, a_oRoot, child, corners[0], corners[2]));
        if (rect->rect().w <= 0 && rect->rect().h <= 0) AddChildRects(a_oRects, a_oScene, a_oRoot, child);
    }
}

} // namespace

// What the open records popup shows; null while none is open.
nlohmann::ordered_json RecordsPopupJson() {
    nlohmann::ordered_json shown = nullptr;
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->ForEachObject([&](eng::GameObject* o) {
            const auto* popup = o->GetComponent<CRecordsPopup>();
            if (popup && o->activeInHierarchy() && !o->IsBeingDestroyed()) shown = popup->ShownJson();
        });
    }
    return shown;
}

nlohmann::ordered_json HudRects() {
    // The roots pinned to the screen's edges, the general UI root and the object canvas
    // (what stands around the play field), and the engine demo's safe-area root; then the
    // board's frame as drawn.
    constexpr std::string_view kRoots[] = {"TopUIs",     "BottomUIs", "LeftUIs", "RightUIs",
                                           "CanvasObjs", "UIs",       "SafeArea"};
    auto rects = nlohmann::ordered_json::array();
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return rects;
    for (eng::Scene* scene : engine->loadedScenes()) {
        for (std::string_view rootName : kRoots) {
            eng::GameObject* root = scene->Find(rootName);
            if (root && root->activeInHierarchy()) AddChildRects(rects, scene, rootName, root);
        }
        eng::GameObject* board = scene->Find("BoardRoot");
        eng::GameObject* frame = board ? board->Find("BoardFrame") : nullptr;
        const auto* sprite = frame ? frame->GetComponent<eng::SpriteRenderer>() : nullptr;
        if (sprite && IsShown(frame)) {
            const eng::Rect bounds = sprite->localBounds();
            const eng::Transform* transform = frame->transform();
            rects.push_back(
                RectEntry(scene, "BoardRoot", frame, transform->LocalToWorld({bounds.x, bounds.y, 0}),
                          transform->LocalToWorld({bounds.x + bounds.w, bounds.y + bounds.h, 0})));
        }
    }
    return rects;
}

nlohmann::ordered_json DumpState() {
    nlohmann::ordered_json out;
    out["frame"] = eng::Time::frameCount();
    out["gameTime"] = eng::Time::time();
    out["timeScale"] = eng::Time::timeScale();
    auto scenes = nlohmann::ordered_json::array();
    if (eng::Engine* engine = eng::Engine::Current()) {
        for (eng::Scene* s : engine->loadedScenes())
            scenes.push_back(s->name());
    }
    out["scenes"] = scenes;
    out["popups"] = LivePopupNames();
    out["game"] = Func::GameStateJson();
    out["items"] = Func::GameItemStateJson();
    out["records"] = RecordsPopupJson();
    auto user = nlohmann::ordered_json::object();
    if (CUserInfoStorage::IsCreated()) {
        CUserInfo& info = CUserInfoStorage::Instance()->UserInfo();
        user["NumCoins"] = info.NumCoins();
        user["BestScore"] = info.BestScore();
        user["NumGameItemsA"] = info.NumGameItemsA();
        user["NumGameItemsB"] = info.NumGameItemsB();
        user["SumSessions"] = info.SumSessions();
        user["IsAgree"] = info.IsAgree();
    }
    out["user"] = user;
    auto app = nlohmann::ordered_json::object();
    if (CAppInfoStorage::IsCreated()) {
        CAppInfoStorage* storage = CAppInfoStorage::Instance();
        app["Language"] = storage->AppInfo().Language();
        app["CountryCode"] = storage->CountryCode;
        app["DeviceID"] = storage->AppInfo().DeviceID();
    }
    out["app"] = app;
    out["layout"] = {
        {"canvasWidth", CSceneManager::CanvasSize.x}, {"canvasHeight", CSceneManager::CanvasSize.y},
        {"leftOffset", CSceneManager::LeftUIOffset},  {"rightOffset", CSceneManager::RightUIOffset},
        {"topOffset", CSceneManager::TopUIOffset},    {"bottomOffset", CSceneManager::BottomUIOffset}};
    out["window"] = {{"fullScreen", eng::Screen::fullScreen()}};
    out["hud"] = HudRects();
    out["services"] = CServicesLog::Instance().ToJson();
    const CSaveQueue& saves = CSaveQueue::Instance();
    out["saves"] = {
        {"failing", saves.IsFailing()}, {"failures", saves.FailureKinds()}, {"alerts", saves.NumAlerts()}};
    // The demo scene's tap counter, while the demo runs.
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->ForEachObject([&](eng::GameObject* o) {
            if (auto* counter = o->GetComponent<CDemoTapCounter>())
                out["demo"] = {{"taps", counter->count()}};
        });
    }
    return out;
}

std::string DumpStateText() {
    // The replace handler puts a substitute character where a string holds invalid UTF-8; the
    // library's default would throw and lose the whole dump. Other non-ASCII text is written as it
    // is, not escaped.
    return DumpState().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace kestrova
