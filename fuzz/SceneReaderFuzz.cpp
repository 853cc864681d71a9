// Feeds arbitrary text to the scene and template reader. The input is taken as a scene
// file; its "templates" object, when there is one, maps template paths to template roots
// that its nodes (and each other) may include. Nothing may crash, hang or grow without
// bound: a file is built or refused with an error.
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static eng::Engine* engine = [] {
        eng::Log::SetQuiet(true);
        return new eng::Engine();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    eng::Resources::ClearCache();
    if (file.is_object()) {
        if (auto it = file.find("templates"); it != file.end() && it->is_object()) {
            for (auto& [path, root] : it->items())
                eng::Resources::RegisterPrefab(path, std::make_shared<const eng::Prefab>(path, root));
        }
    }
    engine->RegisterSceneData("Fuzz", text);
    engine->LoadSceneNow("Fuzz");
    if (file.is_object()) eng::Instantiate(eng::Prefab("Fuzz", file));
    engine->Step(1.0f / 60);
    engine->CreateScene("Empty", eng::LoadSceneMode::Single);
    engine->FlushDestroyed();
    return 0;
}
