#pragma once
// The manager of the loading scene "01.LoadingScene": a root scene that stands between
// two scenes and loads the next one, handed over by the scene loader through the static
// fields below (they keep the last request until the next one).
#include "engine/core/Engine.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/scene/CSceneManager.h"

#include <string>

class CLoadingSceneManager : public CSceneManager {
public:
    static inline bool IsAnimation = false;
    static inline bool IsStartActivityIndicator = false;
    static inline std::string NextSceneName;
    static inline eng::LoadSceneMode LoadSceneMode = eng::LoadSceneMode::Single;
    // Set for an asynchronous request: then the next scene is loaded asynchronously and
    // this receives its reports.
    static inline CSceneLoader::AsyncCallback Callback;

    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_LOADING); }
    virtual float FadeInAnimationDuration() const { return KDefine::U_DEF_DURATION_SCREEN_FADE_IN_ANIMATION; }
    // Each report of the next scene's asynchronous load, before the handed-over callback.
    virtual void OnLoadSceneAsync(eng::AsyncOperation* a_oAsyncOperation, bool a_bIsComplete) = 0;

    // The base creation, then, at the end of the frame, the load of the next scene.
    void Awake() override;
    // The base first-frame hook; a root loading scene asked to keep the activity
    // indicator up starts it again, so it stays up through both loads.
    void Start() override;

private:
    void LoadNextScene();
    void OnReceiveLoadSceneAsync(eng::AsyncOperation* a_oAsyncOperation, bool a_bIsComplete);
};

// The game's loading scene manager.
class CSubLoadingSceneManager : public CLoadingSceneManager {
public:
    void OnLoadSceneAsync(eng::AsyncOperation*, bool) override {}
};
