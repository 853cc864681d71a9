#include "app/AppScriptHost.h"

#include "app/StateDump.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/scene/FuncScene.h"

#include <algorithm>

namespace kestrova {
namespace {

// Reference coordinates (origin bottom left) to window pixels (origin top left).
eng::Vec2 ToWindow(eng::Vec2 a_oRef) {
    const eng::Vec2 s = eng::ReferenceToScreen(a_oRef);
    return {s.x, float(eng::Screen::height()) - s.y};
}

// The loaded scenes' objects in the order of FindObjs, then those that survive scene loads
// (the screen-wide canvases with their alerts and toasts).
std::vector<eng::GameObject*> ActiveObjects(const std::string& a_oName) {
    std::vector<eng::GameObject*> found = Func::FindObjs(a_oName);
    if (eng::Engine* engine = eng::Engine::Current()) {
        for (const auto& root : engine->persistentScene()->rootObjects())
            root->FindAll(a_oName, found);
    }
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : found) {
        if (o->activeInHierarchy() && !o->IsBeingDestroyed()) out.push_back(o);
    }
    return out;
}

} // namespace

bool AppScriptHost::IsSceneLoaded(const std::string& a_oName) const {
    return m_rEngine.GetSceneByName(a_oName);
}

std::string AppScriptHost::GameState() const {
    return "NONE";
}

bool AppScriptHost::IsPopupShown(const std::string& a_oName) const {
    return !ActiveObjects(a_oName).empty();
}

std::optional<eng::Vec2> AppScriptHost::FindObjectPoint(const std::string& a_oName, int a_nIndex) const {
    auto objects = ActiveObjects(a_oName);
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

void AppScriptHost::BackKey() {
    // A press and its release: the key reads as down for the one frame that follows.
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
}

void AppScriptHost::Pause(bool a_bPause) {
    m_rEngine.SendApplicationPause(a_bPause);
}

} // namespace kestrova
