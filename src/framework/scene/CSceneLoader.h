#pragma once
// Moves the player between scenes: loads a scene by name singly (replacing everything
// but what survives loads) or additively, at once or asynchronously, optionally behind a
// black fade, behind the activity indicator or through the loading scene
// "01.LoadingScene", and unloads additive scenes. Loads take effect at the end of the
// frame (the engine's rule). Main thread.
#include "engine/core/Engine.h"
#include "framework/base/CSingleton.h"
#include "framework/base/KFrameworkDefine.h"
#include "framework/schedule/FuncTimed.h"

#include <functional>
#include <memory>
#include <string>

class CSceneLoader : public CSingleton<CSceneLoader> {
public:
    // Progress reports (operation, complete) of an asynchronous load or unload.
    using AsyncCallback = std::function<void(eng::AsyncOperation*, bool)>;

    // With a_bIsAnimation the root scene manager first fades the screen to black over
    // a_fDuration; the cover survives the load and the next root scene fades it out. A
    // second faded load asked for while a fade is running is dropped. With
    // a_bIsUseLoadingScene the loading scene is loaded instead and loads the target.
    void LoadScene(const std::string& a_oName, bool a_bIsStartActivityIndicator = false,
                   bool a_bIsAnimation = true, bool a_bIsUseLoadingScene = false,
                   float a_fDuration = KDefine::U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION,
                   eng::LoadSceneMode a_eLoadSceneMode = eng::LoadSceneMode::Single);
    // After a_fDelay seconds of game time: through the loading scene, or as an
    // asynchronous load whose activation waits until its first report at 0.9 (and, with
    // a fade, until the screen is black). Reports come every 0.15 s, to a_oCallback first.
    void LoadSceneAsync(const std::string& a_oName, AsyncCallback a_oCallback, float a_fDelay = 0,
                        bool a_bIsStartActivityIndicator = false, bool a_bIsAnimation = true,
                        bool a_bIsUseLoadingScene = true,
                        float a_fDuration = KDefine::U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION,
                        eng::LoadSceneMode a_eLoadSceneMode = eng::LoadSceneMode::Single);
    // After a_fDelay seconds of game time unloads the scene with its objects; reports as
    // above.
    void UnloadSceneAsync(const std::string& a_oName, AsyncCallback a_oCallback, float a_fDelay = 0,
                          bool a_bIsStartActivityIndicator = false);

private:
    void DoLoadScene(const std::string& a_oName, bool a_bIsStartActivityIndicator, bool a_bIsUseLoadingScene,
                     eng::LoadSceneMode a_eLoadSceneMode);
    eng::Routine DoLoadSceneAsync(std::string a_oName, AsyncCallback a_oCallback, float a_fDelay,
                                  bool a_bIsStartActivityIndicator, bool a_bIsAnimation,
                                  bool a_bIsUseLoadingScene, float a_fDuration,
                                  eng::LoadSceneMode a_eLoadSceneMode);
    eng::Routine DoUnloadSceneAsync(std::string a_oName, AsyncCallback a_oCallback, float a_fDelay);
};
