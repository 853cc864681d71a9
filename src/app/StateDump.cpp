#include "app/StateDump.h"

#include "game/item/GameItemStateQuery.h"
#include "game/scene/GameStateQuery.h"

#include "app/demo/CDemoTapCounter.h"
#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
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

std::vector<std::string> LivePopupNames() {
    std::vector<std::string> names;
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->ForEachObject([&](eng::GameObject* o) {
            if (o->activeInHierarchy() && !o->IsBeingDestroyed() && o->GetComponent<CPopup>())
                names.push_back(o->name());
        });
    }
    return names;
}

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
    // The roots pinned to the screen's edges and the object canvas (what stands around the
    // play field), and the engine demo's safe-area root.
    constexpr std::string_view kRoots[] = {"TopUIs",   "BottomUIs",  "LeftUIs",
                                           "RightUIs", "CanvasObjs", "SafeArea"};
    auto rects = nlohmann::ordered_json::array();
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return rects;
    for (eng::Scene* scene : engine->loadedScenes()) {
        for (std::string_view rootName : kRoots) {
            eng::GameObject* root = scene->Find(rootName);
            if (!root || !root->activeInHierarchy()) continue;
            for (std::size_t i = 0; i < root->childCount(); ++i) {
                eng::GameObject* child = root->child(i);
                const eng::RectTransform* rect = child->rectTransform();
                if (!rect || !child->activeInHierarchy() || child->IsBeingDestroyed()) continue;
                eng::Vec3 corners[4];
                rect->GetWorldCorners(corners);
                const eng::Vec2 low = eng::ScreenToReference(eng::WorldToScreen(child, corners[0]));
                const eng::Vec2 high = eng::ScreenToReference(eng::WorldToScreen(child, corners[2]));
                rects.push_back({{"scene", scene->name()},
                                 {"root", rootName},
                                 {"name", child->name()},
                                 {"x", std::min(low.x, high.x)},
                                 {"y", std::min(low.y, high.y)},
                                 {"w", std::abs(high.x - low.x)},
                                 {"h", std::abs(high.y - low.y)}});
            }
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
    return DumpState().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace kestrova
