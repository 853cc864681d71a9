/*
 * Loads scenes on top of the running ones and looks up or messages objects across the loaded
 * scenes. FindObj, and with it SendMsg, stops at the first match, while FindObjs and BroadcastMsg
 * go through EnumerateScenes and cover every scene. Without a running engine the look-ups find
 * nothing and messages go nowhere.
 */
#include "framework/scene/FuncScene.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "framework/scene/CSceneLoader.h"

namespace Func {

void LoadAdditiveScene(const std::string& a_oName, bool a_bIsStartActivityIndicator) {
    CSceneLoader::Instance()->LoadScene(a_oName, a_bIsStartActivityIndicator, false, false,
                                        KDefine::U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION,
                                        eng::LoadSceneMode::Additive);
}

void LoadAdditiveScenes(const std::vector<std::string>& a_oNames, bool a_bIsStartActivityIndicator) {
    for (const std::string& name : a_oNames)
        LoadAdditiveScene(name, a_bIsStartActivityIndicator);
}

void EnumerateScenes(const std::function<void(eng::Scene*)>& a_oCallback) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine || !a_oCallback) return;
    for (eng::Scene* scene : engine->loadedScenes())
        a_oCallback(scene);
}

eng::GameObject* FindObj(std::string_view a_oName) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return nullptr;
    for (eng::Scene* scene : engine->loadedScenes()) {
        if (eng::GameObject* found = scene->Find(a_oName)) return found;
    }
    return nullptr;
}

std::vector<eng::GameObject*> FindObjs(std::string_view a_oName) {
    std::vector<eng::GameObject*> out;
    EnumerateScenes([&](eng::Scene* a_oScene) {
        // The matches of each root are added to one list, so the scene order and the order within
        // a scene are kept.
        for (auto& root : a_oScene->rootObjects())
            root->FindAll(a_oName, out);
    });
    return out;
}

void SendMsg(std::string_view a_oName, std::string_view a_oMsg, const std::any& a_oParams) {
    if (eng::GameObject* object = FindObj(a_oName)) object->SendMessage(a_oMsg, a_oParams);
}

void BroadcastMsg(std::string_view a_oMsg, const std::any& a_oParams) {
    // Receivers may load, unload or destroy: collect the roots first and skip the gone.
    std::vector<eng::Ref<eng::GameObject>> roots;
    // Top-level objects that receivers create during the broadcast are not in this list and so are
    // not visited.
    EnumerateScenes([&](eng::Scene* a_oScene) {
        for (auto& root : a_oScene->rootObjects())
            roots.emplace_back(root.get());
    });
    for (auto& root : roots) {
        // The handle is resolved just before its turn, so a root that an earlier receiver
        // destroyed is skipped.
        if (eng::GameObject* object = root.Get()) object->BroadcastMessage(a_oMsg, a_oParams);
    }
}

} // namespace Func
