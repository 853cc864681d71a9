/*
 * Asks the leaderboard for a sign-in and leaves for the title. An existing login, the sign-in
 * callback and the real-time limit all lead to GoOn, whose flag lets the first one through and
 * drops the others, so the log and the title load happen once.
 */
#include "scenes/startup/CIntroSceneManager.h"

#include "foundation/Func.h"
#include "framework/scene/CSceneLoader.h"
#include "services/CGameCenterManager.h"
#include "services/KServicesDefine.h"
#include "services/LogFunc.h"

void CIntroSceneManager::Start() {
    CSceneManager::Start();
    CGameCenterManager* leaderboard = CGameCenterManager::Instance();
    if (leaderboard->IsLogin) {
        GoOn();
        return;
    }
    StartRoutine(DoWaitLogin());
    eng::Ref<CIntroSceneManager> self(this);
    // The reply may come after this scene has ended, so the callback reaches it through a Ref.
    leaderboard->Login([self](CGameCenterManager*, bool) {
        if (CIntroSceneManager* manager = self.Get()) manager->GoOn();
    });
}

eng::Routine CIntroSceneManager::DoWaitLogin() {
    co_await eng::WaitForSecondsRealtime(KDefine::U_MAX_DELTA_TIME_SERVICE_REPLY);
    if (m_bIsGoingOn) co_return;
    Func::ShowLogWarning("intro: the leaderboard did not answer the sign-in; going on without it");
    GoOn();
}

void CIntroSceneManager::GoOn() {
    if (m_bIsGoingOn) return;
    m_bIsGoingOn = true;
    LogFunc::SendISceneSplashLog();
    StartRoutine(DoLoadTitle());
}

eng::Routine CIntroSceneManager::DoLoadTitle() {
    co_await eng::WaitForSeconds(KDefine::U_DELAY_INIT);
    CSceneLoader::Instance()->LoadScene(std::string(KDefine::G_SCENE_NAME_TITLE), false, false);
}
