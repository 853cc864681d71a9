#include "app/StateDump.h"

#include "app/demo/CDemoTapCounter.h"
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace kestrova {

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
    out["popups"] = nlohmann::ordered_json::array();
    out["game"] = nullptr;
    out["user"] = nlohmann::ordered_json::object();
    out["app"] = nlohmann::ordered_json::object();
    // The demo scene's tap counter, while the demo runs.
    if (eng::Engine* engine = eng::Engine::Current()) {
        engine->ForEachObject([&](eng::GameObject* o) {
            if (auto* counter = o->GetComponent<CDemoTapCounter>())
                out["demo"] = {{"taps", counter->count()}};
        });
    }
    return out;
}

} // namespace kestrova
