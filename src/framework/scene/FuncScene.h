#pragma once
// Scene functions: additive loads, and look-ups and messages across the loaded scenes.
// Scenes are visited in the engine's order (the single-mode scene first, then the
// additive scenes in the order they were loaded); objects that survive scene loads
// belong to no visited scene. In each scene the top-level objects are searched in order,
// each depth-first with the object itself first. Main thread.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Scene;
}

namespace Func {

// Loads the scene additively: no fade and no loading scene.
void LoadAdditiveScene(const std::string& a_oName, bool a_bIsStartActivityIndicator = false);
// LoadAdditiveScene for each name, in order.
void LoadAdditiveScenes(const std::vector<std::string>& a_oNames, bool a_bIsStartActivityIndicator = false);

void EnumerateScenes(const std::function<void(eng::Scene*)>& a_oCallback);

// The first object of that name (inactive objects included), or none.
eng::GameObject* FindObj(std::string_view a_oName);
// Every object of that name, in the same order.
std::vector<eng::GameObject*> FindObjs(std::string_view a_oName);

// The first T on the object FindObj finds or among its children (inactive ones
// included); none when the object is missing.
template <typename T>
T* FindComponent(std::string_view a_oName) {
    eng::GameObject* object = FindObj(a_oName);
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}
template <typename T>
std::vector<T*> FindComponents(std::string_view a_oName) {
    std::vector<T*> out;
    if (eng::GameObject* object = FindObj(a_oName)) object->GetComponentsInChildren(out, true);
    return out;
}

// Hands the message to every component of the object FindObj finds; a missing object or
// a component that does not react is no error.
void SendMsg(std::string_view a_oName, std::string_view a_oMsg, const std::any& a_oParams = {});
// Hands the message to every component of every active object of every loaded scene.
void BroadcastMsg(std::string_view a_oMsg, const std::any& a_oParams = {});

} // namespace Func
