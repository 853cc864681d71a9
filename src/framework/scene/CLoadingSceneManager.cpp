/*
 * Loads the next scene from inside the loading scene, using the request that CSceneLoader left in
 * the static fields. Awake defers the work to LoadNextScene, which loads asynchronously when
 * Callback is set and synchronously otherwise. Asynchronous reports come back through
 * OnReceiveLoadSceneAsync.
 */
#include "framework/scene/CLoadingSceneManager.h"

#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/schedule/FuncTimed.h"

void CLoadingSceneManager::Awake() {
    CSceneManager::Awake();
    Func::LateCallFunc(this, [](CComponent* a_oComponent, const Func::TimedParams&) {
        static_cast<CLoadingSceneManager*>(a_oComponent)->LoadNextScene();
    });
}

void CLoadingSceneManager::LoadNextScene() {
    CSceneLoader* loader = CSceneLoader::Instance();
    // Both branches pass false for the use of a loading scene; true would bring this scene up
    // again instead of the next one.
    if (Callback) {
        loader->LoadSceneAsync(
            NextSceneName,
            [self = eng::Ref<CLoadingSceneManager>(this)](eng::AsyncOperation* a_oOperation,
                                                          bool a_bIsComplete) {
                // The load can outlive this manager, which goes away with its scene, so it is held
                // by handle. Once it is gone, reports go straight to the static Callback.
                if (CLoadingSceneManager* manager = self.Get())
                    manager->OnReceiveLoadSceneAsync(a_oOperation, a_bIsComplete);
                else if (Callback)
                    Callback(a_oOperation, a_bIsComplete);
            },
            0, false, IsAnimation, false, FadeInAnimationDuration(), LoadSceneMode);
        return;
    }
    loader->LoadScene(NextSceneName, false, IsAnimation, false, FadeInAnimationDuration(), LoadSceneMode);
    if (LoadSceneMode == eng::LoadSceneMode::Additive)
        loader->UnloadSceneAsync(std::string(KDefine::B_SCENE_NAME_LOADING), nullptr);
}

void CLoadingSceneManager::OnReceiveLoadSceneAsync(eng::AsyncOperation* a_oAsyncOperation,
                                                   bool a_bIsComplete) {
    OnLoadSceneAsync(a_oAsyncOperation, a_bIsComplete);
    if (Callback) Callback(a_oAsyncOperation, a_bIsComplete);
    // A single-mode load replaces this scene, but an additive one leaves it in place, so it is
    // unloaded after the final report is delivered.
    if (a_bIsComplete && LoadSceneMode == eng::LoadSceneMode::Additive)
        CSceneLoader::Instance()->UnloadSceneAsync(std::string(KDefine::B_SCENE_NAME_LOADING), nullptr);
}

void CLoadingSceneManager::Start() {
    CSceneManager::Start();
    if (IsRootScene() && IsStartActivityIndicator)
        CActivityIndicatorManager::Instance()->StartActivityIndicator(true, true, false);
}
