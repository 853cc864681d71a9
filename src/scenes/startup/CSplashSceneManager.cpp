/*
 * Loads three sprite atlases in Awake, then runs two routines in turn. DoStart waits briefly and
 * calls ShowSplash, whose routine holds the picture and asks for the start scene.
 */
#include "scenes/startup/CSplashSceneManager.h"

#include "framework/resources/CResManager.h"
#include "framework/scene/CSceneLoader.h"

void CSplashSceneManager::Awake() {
    CSceneManager::Awake();
    CResManager* res = CResManager::Instance();
    for (std::string_view atlas :
         {KDefine::G_SPRITE_A_PATH_SPRITE_ATLAS_01, KDefine::G_SPRITE_A_PATH_SPRITE_ATLAS_02,
          KDefine::G_SPRITE_A_PATH_SPRITE_ATLAS_03})
        res->LoadSpriteAtlas(std::string(atlas));
}

void CSplashSceneManager::Start() {
    CSceneManager::Start();
    StartRoutine(DoStart());
}

eng::Routine CSplashSceneManager::DoStart() {
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    ShowSplash();
}

// An override must itself see to loading the start scene, since DoShowSplash, started here, is
// what does it.
void CSplashSceneManager::ShowSplash() {
    StartRoutine(DoShowSplash());
}

eng::Routine CSplashSceneManager::DoShowSplash() {
    co_await eng::WaitForSeconds(KDefine::SS_DELAY_LOAD_NEXT_SCENE);
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    CSceneLoader::Instance()->LoadScene(std::string(KDefine::B_SCENE_NAME_START), false, false);
}
