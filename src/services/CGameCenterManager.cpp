/*
 * Simulates the leaderboard platform on top of CServicesLog, which holds the best score. Init
 * takes effect at once, whereas results of a sign-in or score report arrive in posted callbacks.
 * Reporting a score and showing the board need Init but not Login.
 */
#include "services/CGameCenterManager.h"

#include "foundation/Func.h"
#include "framework/popup/CToastPopupManager.h"
#include "framework/schedule/CScheduleManager.h"
#include "services/CServicesLog.h"
#include "services/KServicesDefine.h"

void CGameCenterManager::Init(Callback a_oCallback) {
    if (!IsInit && Func::IsMobilePlatform()) {
        IsInit = true;
        CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_LEADERBOARD, "Init");
    }
    if (a_oCallback) a_oCallback(this, IsInit);
}

void CGameCenterManager::Login(Callback a_oCallback) {
    if (!IsInit || IsLogin) {
        if (a_oCallback) a_oCallback(this, IsLogin);
        return;
    }
    // Stored before the in-progress test, so a repeated call during a sign-in replaces the waiting
    // callback and the newest one receives the result.
    m_oLoginCallback = std::move(a_oCallback);
    if (m_bIsLoggingIn) return;
    m_bIsLoggingIn = true;
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_LEADERBOARD, "Login");
    // Without an answer m_bIsLoggingIn stays true and the callback stays stored, which is how a
    // hanging platform looks to the caller.
    if (!IsLoginAnswered) return;
    eng::Ref<CGameCenterManager> self(this);
    CScheduleManager::PostCallback(std::string(KDefine::U_KEY_GAME_CM_LOGIN_CALLBACK), [self] {
        CGameCenterManager* manager = self.Get();
        if (!manager) return;
        manager->m_bIsLoggingIn = false;
        manager->IsLogin = true;
        // The callback is moved out and the member reset before the call, since a moved-from
        // std::function has an unspecified value. A Login made from inside the callback then finds
        // IsLogin true and is answered at once.
        Callback callback = std::move(manager->m_oLoginCallback);
        manager->m_oLoginCallback = nullptr;
        if (callback) callback(manager, manager->IsLogin);
    });
}

void CGameCenterManager::ShowLeaderboardUI() {
    if (!IsInit) return;
    CServicesLog& log = CServicesLog::Instance();
    log.AddEvent(KDefine::U_SERVICE_NAME_LEADERBOARD, "ShowLeaderboard");
    CToastPopupManager::Instance()->ShowToastPopup(
        fmt::format("Leaderboard: best {0}", log.LeaderboardScore()));
}

void CGameCenterManager::UpdateScore(const std::string& a_oLeaderboardID, std::int64_t a_nScore,
                                     Callback a_oCallback) {
    if (!IsInit) {
        if (a_oCallback) a_oCallback(this, false);
        return;
    }
    CServicesLog& log = CServicesLog::Instance();
    log.AddEvent(KDefine::U_SERVICE_NAME_LEADERBOARD, "ReportScore",
                 {{"id", a_oLeaderboardID}, {"score", std::to_string(a_nScore)}});
    // The score is recorded right away and just the result is posted. The event above keeps this
    // exact score, while the held best changes only if this one is higher.
    log.ReportScore(a_nScore);
    eng::Ref<CGameCenterManager> self(this);
    CScheduleManager::PostCallback(std::string(KDefine::U_KEY_GAME_CM_UPDATE_SCORE_CALLBACK),
                                   [self, callback = std::move(a_oCallback)] {
                                       if (CGameCenterManager* manager = self.Get(); manager && callback)
                                           callback(manager, true);
                                   });
}
