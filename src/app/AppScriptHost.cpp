#include "app/AppScriptHost.h"

#include "app/StateDump.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/scene/FuncScene.h"
#include "game/scene/CGameSceneManager.h"
#include "game/scene/GameStateQuery.h"

#include <algorithm>

namespace kestrova {
namespace {

// Reference coordinates (origin bottom left) to window pixels (origin top left).
eng::Vec2 ToWindow(eng::Vec2 a_oRef) {
    const eng::Vec2 s = eng::ReferenceToScreen(a_oRef);
    // Only y is flipped: in a window 1080 pixels high, a screen y of 100 becomes 980.
    return {s.x, float(eng::Screen::height()) - s.y};
}

// The walk starts at the parent, so an object doesn't count as its own ancestor.
bool HasAncestor(const eng::GameObject* a_oObject, std::string_view a_oName) {
    for (const eng::GameObject* o = a_oObject->parent(); o; o = o->parent()) {
        if (o->name() == a_oName) return true;
    }
    return false;
}

// "NAME", or "PARENT/NAME": the NAMEs with an ancestor named PARENT; the loaded scenes'
// objects in the order of FindObjs, then those that survive scene loads (the screen-wide
// canvases with their alerts and toasts).
std::vector<eng::GameObject*> ActiveObjects(const std::string& a_oName) {
    // Only the first slash splits: "A/B/C" looks for objects named "B/C" below an ancestor "A".
    const std::size_t slash = a_oName.find('/');
    const std::string name = slash == std::string::npos ? a_oName : a_oName.substr(slash + 1);
    std::vector<eng::GameObject*> found = Func::FindObjs(name);
    if (eng::Engine* engine = eng::Engine::Current()) {
        for (const auto& root : engine->persistentScene()->rootObjects())
            root->FindAll(name, found);
    }
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : found) {
        // Objects that are hidden or already on their way out are skipped, so an index counts only
        // those a player could still meet.
        if (!o->activeInHierarchy() || o->IsBeingDestroyed()) continue;
        if (slash != std::string::npos && !HasAncestor(o, std::string_view(a_oName).substr(0, slash)))
            continue;
        out.push_back(o);
    }
    return out;
}

} // namespace

std::vector<eng::GameObject*> FindActiveObjects(const std::string& a_oName) {
    return ActiveObjects(a_oName);
}

bool AppScriptHost::IsSceneLoaded(const std::string& a_oName) const {
    return m_rEngine.GetSceneByName(a_oName);
}

std::string AppScriptHost::GameState() const {
    const CGameSceneManager* game = Func::FindGameSceneManager();
    return Func::GameStateName(game ? game->GameState() : EGameState::NONE);
}

bool AppScriptHost::IsPopupShown(const std::string& a_oName) const {
    return !ActiveObjects(a_oName).empty();
}

std::optional<eng::Vec2> AppScriptHost::FindObjectPoint(const std::string& a_oName, int a_nIndex) const {
    auto objects = ActiveObjects(a_oName);
    // The index counts from 1; 0, a negative number or one past the last match gives no point.
    if (a_nIndex < 1 || std::size_t(a_nIndex) > objects.size()) return std::nullopt;
    return eng::ScreenToReference(eng::ScreenPointOf(objects[std::size_t(a_nIndex - 1)]));
}

void AppScriptHost::PointerDown(eng::Vec2 a_oRef) {
    eng::Input::PushPointerDown(ToWindow(a_oRef));
}
void AppScriptHost::PointerMove(eng::Vec2 a_oRef) {
    eng::Input::PushPointerMove(ToWindow(a_oRef));
}
void AppScriptHost::PointerUp(eng::Vec2 a_oRef) {
    eng::Input::PushPointerUp(ToWindow(a_oRef));
}

std::optional<eng::Vec2> AppScriptHost::FindCellPoint(int a_nCol, int a_nRow) const {
    std::optional<eng::Vec2> screen = Func::GameCellScreenPoint(a_nCol, a_nRow);
    if (!screen) return std::nullopt;
    return eng::ScreenToReference(*screen);
}

void AppScriptHost::PressKey(const std::string& a_oName) {
    static const std::pair<std::string_view, eng::KeyCode> keys[] = {
        {"Left", eng::KeyCode::LeftArrow}, {"Right", eng::KeyCode::RightArrow},
        {"Up", eng::KeyCode::UpArrow},     {"Down", eng::KeyCode::DownArrow},
        {"Space", eng::KeyCode::Space},    {"Return", eng::KeyCode::Return},
        {"Tab", eng::KeyCode::Tab},        {"Shift+Tab", eng::KeyCode::Tab},
        {"F11", eng::KeyCode::F11},        {"Pause", eng::KeyCode::Pause},
        {"Escape", eng::KeyCode::Escape},  {"1", eng::KeyCode::Alpha1},
        {"2", eng::KeyCode::Alpha2},       {"3", eng::KeyCode::Alpha3},
        {"4", eng::KeyCode::Alpha4},       {"5", eng::KeyCode::Alpha5}};
    const bool shift = a_oName.starts_with("Shift+");
    for (const auto& [name, code] : keys) {
        if (name != a_oName) continue;
        if (shift) eng::Input::PushKeyDown(eng::KeyCode::LeftShift);
        eng::Input::PushKeyDown(code);
        eng::Input::PushKeyUp(code);
        if (shift) eng::Input::PushKeyUp(eng::KeyCode::LeftShift);
    }
}

void AppScriptHost::BackKey() {
    // A press and its release: the key reads as down for the one frame that follows.
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
}

void AppScriptHost::Pause(bool a_bPause) {
    m_rEngine.SendApplicationPause(a_bPause);
}

} // namespace kestrova
