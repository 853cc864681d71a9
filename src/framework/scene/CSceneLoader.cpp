/*
 * Loads and unloads scenes, with an optional activity indicator, screen fade and detour through
 * the loading scene. The public methods start the indicator and then hand over to a Do method, at
 * once, after a fade, or as a routine. For the detour, the request is written into the static
 * fields of CLoadingSceneManager before the loading scene is loaded, and that scene calls back
 * into this loader for the real target. A direct asynchronous load is held before activation until
 * the fade has covered the screen.
 */
#include "framework/scene/CSceneLoader.h"

#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/scene/CLoadingSceneManager.h"
#include "framework/scene/CSceneManager.h"

namespace {

void StartActivityIndicator() {
    CActivityIndicatorManager::Instance()->StartActivityIndicator(true, true, false);
}

// Covers the screen through the root scene manager and then calls back; with no root
// scene manager there is nothing to fade and the call comes at once.
void FadeIn(float a_fDuration, std::function<void()> a_oCallback) {
    if (CSceneManager* root = CSceneManager::RootSceneManager.Get()) {
        // The animation passes a game object that the callers here have no use for, so a small
        // wrapper drops it.
        root->StartScreenFadeInAnimation(
            [callback = std::move(a_oCallback)](eng::GameObject*) { callback(); }, a_fDuration);
    } else {
        a_oCallback();
    }
}

} // namespace

void CSceneLoader::LoadScene(const std::string& a_oName, bool a_bIsStartActivityIndicator,
                             bool a_bIsAnimation, bool a_bIsUseLoadingScene, float a_fDuration,
                             eng::LoadSceneMode a_eLoadSceneMode) {
    if (a_bIsStartActivityIndicator) StartActivityIndicator();
    if (!a_bIsAnimation) {
        CLoadingSceneManager::IsAnimation = false;
        DoLoadScene(a_oName, a_bIsStartActivityIndicator, a_bIsUseLoadingScene, a_eLoadSceneMode);
        return;
    }
    // The fade may finish much later, so the arguments are captured by value and the loader by
    // handle. If the loader is gone by then, no scene is loaded.
    FadeIn(a_fDuration, [self = eng::Ref<CSceneLoader>(this), a_oName, a_bIsStartActivityIndicator,
                         a_bIsUseLoadingScene, a_eLoadSceneMode] {
        CLoadingSceneManager::IsAnimation = true;
        if (CSceneLoader* loader = self.Get())
            loader->DoLoadScene(a_oName, a_bIsStartActivityIndicator, a_bIsUseLoadingScene, a_eLoadSceneMode);
    });
}

void CSceneLoader::DoLoadScene(const std::string& a_oName, bool a_bIsStartActivityIndicator,
                               bool a_bIsUseLoadingScene, eng::LoadSceneMode a_eLoadSceneMode) {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return;
    if (!a_bIsUseLoadingScene) {
        engine->LoadScene(a_oName, a_eLoadSceneMode);
        return;
    }
    CLoadingSceneManager::NextSceneName = a_oName;
    CLoadingSceneManager::IsStartActivityIndicator = a_bIsStartActivityIndicator;
    CLoadingSceneManager::LoadSceneMode = a_eLoadSceneMode;
    // The loading scene chooses its path by this field. A callback left from an earlier
    // asynchronous request would make it load asynchronously and report to the wrong receiver.
    CLoadingSceneManager::Callback = nullptr;
    engine->LoadScene(std::string(KDefine::B_SCENE_NAME_LOADING), a_eLoadSceneMode);
}

void CSceneLoader::LoadSceneAsync(const std::string& a_oName, AsyncCallback a_oCallback, float a_fDelay,
                                  bool a_bIsStartActivityIndicator, bool a_bIsAnimation,
                                  bool a_bIsUseLoadingScene, float a_fDuration,
                                  eng::LoadSceneMode a_eLoadSceneMode) {
    if (a_bIsStartActivityIndicator) StartActivityIndicator();
    StartRoutine(DoLoadSceneAsync(a_oName, std::move(a_oCallback), a_fDelay, a_bIsStartActivityIndicator,
                                  a_bIsAnimation, a_bIsUseLoadingScene, a_fDuration, a_eLoadSceneMode));
}

// The name and callback are taken by value because the routine goes on after the caller has
// returned; references could point at strings that no longer exist.
eng::Routine CSceneLoader::DoLoadSceneAsync(std::string a_oName, AsyncCallback a_oCallback, float a_fDelay,
                                            bool a_bIsStartActivityIndicator, bool a_bIsAnimation,
                                            bool a_bIsUseLoadingScene, float a_fDuration,
                                            eng::LoadSceneMode a_eLoadSceneMode) {
    co_await Func::CreateWaitForSeconds(a_fDelay);
    // Looked up after the delay, since the engine may have gone while the routine was waiting.
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) co_return;

    if (a_bIsUseLoadingScene) {
        CLoadingSceneManager::IsAnimation = a_bIsAnimation;
        CLoadingSceneManager::NextSceneName = a_oName;
        CLoadingSceneManager::IsStartActivityIndicator = a_bIsStartActivityIndicator;
        CLoadingSceneManager::LoadSceneMode = a_eLoadSceneMode;
        CLoadingSceneManager::Callback = std::move(a_oCallback);
        // This can run from the end of the fade, after the routine has finished. It therefore
        // captures only the mode, by value, and asks for the engine again.
        auto load = [a_eLoadSceneMode] {
            if (eng::Engine* current = eng::Engine::Current())
                current->LoadScene(std::string(KDefine::B_SCENE_NAME_LOADING), a_eLoadSceneMode);
        };
        if (a_bIsAnimation)
            FadeIn(a_fDuration, load);
        else
            load();
        co_return;
    }

    std::shared_ptr<eng::AsyncOperation> operation = engine->LoadSceneAsync(a_oName, a_eLoadSceneMode);
    // Holds the loaded scene back so that it does not appear before the fade has covered the old
    // one; the report handler below lets it go.
    operation->SetAllowSceneActivation(false);
    bool isActivating = false;
    // The callback and the wait are named locals, not temporaries of the co_await
    // expression: GCC 12 destroys captures of such temporaries twice.
    Func::AsyncOperationCallback onReport = [&, operation](eng::AsyncOperation* a_oOperation,
                                                           bool a_bIsComplete) {
        if (a_oCallback) a_oCallback(a_oOperation, a_bIsComplete);
        // Reports keep coming during the fade, and isActivating lets only the first one at or
        // above the threshold start it. With a threshold of 0.9, reports of 0.5, 0.9 and 0.9 pass
        // on, start the fade, and return here.
        if (isActivating || a_oOperation->progress() < KDefine::U_MAX_PERCENT_ASYNC_SCENE_LOAD) return;
        isActivating = true;
        if (a_bIsAnimation)
            FadeIn(a_fDuration, [operation] { operation->SetAllowSceneActivation(true); });
        else
            operation->SetAllowSceneActivation(true);
    };
    eng::Routine wait = Func::WaitAsyncOperation(operation, std::move(onReport));
    co_await wait;
}

void CSceneLoader::UnloadSceneAsync(const std::string& a_oName, AsyncCallback a_oCallback, float a_fDelay,
                                    bool a_bIsStartActivityIndicator) {
    if (a_bIsStartActivityIndicator) StartActivityIndicator();
    StartRoutine(DoUnloadSceneAsync(a_oName, std::move(a_oCallback), a_fDelay));
}

eng::Routine CSceneLoader::DoUnloadSceneAsync(std::string a_oName, AsyncCallback a_oCallback,
                                              float a_fDelay) {
    co_await Func::CreateWaitForSeconds(a_fDelay);
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) co_return;
    // Nothing has to be held back when unloading, so the caller's callback receives the reports
    // directly.
    eng::Routine wait = Func::WaitAsyncOperation(engine->UnloadSceneAsync(a_oName), std::move(a_oCallback));
    co_await wait;
}
