#include "game/popup/GameServices.h"

#include "data/storage/CUserInfoStorage.h"
#include "foundation/Func.h"
#include "framework/scene/CSceneManager.h"
#include "game/base/FuncGame.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/KGamePopupDefine.h"
#include "services/CDeviceMsgSender.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <cstdint>

namespace GameServices {
namespace {
GamePlayInfoProvider& Provider() {
    static GamePlayInfoProvider s_oProvider;
    return s_oProvider;
}
std::function<void()>& CoinUIUpdater() {
    static std::function<void()> s_oUpdater;
    return s_oUpdater;
}
} // namespace

void SetGamePlayInfoProvider(GamePlayInfoProvider a_oProvider) {
    Provider() = std::move(a_oProvider);
}

STGamePlayInfo GamePlayInfo() {
    return Provider() ? Provider()() : STGamePlayInfo{};
}

bool IsLoadRewardAds() {
    // No advertising manager is set up on this build: nothing is ever ready.
    return false;
}

void ShowRewardAds(RewardCallback a_oRewardCallback, CloseCallback a_oCloseCallback) {
    if (a_oRewardCallback) a_oRewardCallback(false);
    if (a_oCloseCallback) a_oCloseCallback();
}

void UpdateCoinUIState() {
    if (CoinUIUpdater()) CoinUIUpdater()();
}

void SetCoinUIUpdater(std::function<void()> a_oUpdater) {
    CoinUIUpdater() = std::move(a_oUpdater);
}

void SendLog(std::string_view a_oName, nlohmann::json a_oParams) {
    Func::ShowLog("log event {0}: {1}", a_oName, a_oParams.dump());
}

void LogSceneContinue(int a_nRetryTimes) {
    const STGamePlayInfo info = GamePlayInfo();
    SendLog("i_scene_continue", {{"option2", info.m_nBestBlockType},
                                 {"option3", info.m_nScore},
                                 {"option4", a_nRetryTimes},
                                 {"option5", info.m_fPlayTime},
                                 {"option6", NumCoins()}});
}

void LogClickContinue(std::string_view a_oBtnName) {
    SendLog("c_scene_continue", {{"option2", a_oBtnName}});
}

void LogClickPlay(std::string_view a_oBtnName) {
    SendLog("c_scene_play", {{"option2", GamePlayInfo().m_nScore}, {"option3", a_oBtnName}});
}

void LogClickResult(std::string_view a_oBtnName) {
    SendLog("c_scene_result", {{"option2", a_oBtnName}});
}

void LogAdReward(bool a_bIsRewarded) {
    SendLog(a_bIsRewarded ? "c_ad_reward" : "i_ad_reward", {{"option2", CSceneManager::RootSceneName()},
                                                            {"option3", GamePlayInfo().m_nScore},
                                                            {"option4", NumCoins()}});
}

void LogSceneResult() {
    const STGamePlayInfo info = GamePlayInfo();
    SendLog("i_scene_result", {{"option2", info.m_nBestBlockType},
                               {"option3", info.m_nScore},
                               {"option4", info.m_oPlayTimes[0]},
                               {"option5", info.m_oPlayTimes[1]},
                               {"option6", info.m_oPlayTimes[2]},
                               {"option7", NumCoins()}});
}

void ReportScore(int /*a_nScore*/) {}

void ShareScore(int a_nScore) {
    std::string storeURL;
    try {
        storeURL = CProjectInfoTable::Instance().ProjectInfo().m_oStoreURL;
    } catch (const CTableError& e) {
        Func::ShowLogWarning("share: no project table: {0}", e.what());
    }
    const std::string format =
        CStringTable::Instance()->GetString(std::string(KDefine::GS_KEY_GAME_OP_SHARE_MSG_FORMAT));
    CDeviceMsgSender::Instance()->SendShareMsg(GamePopupUtil::Format(format, a_nScore, storeURL));
}

int NumCoins() {
    return CUserInfoStorage::Instance()->UserInfo().NumCoins();
}

int BestScore() {
    return CUserInfoStorage::Instance()->UserInfo().BestScore();
}

bool AddCoins(int a_nCount) {
    if (a_nCount < 0 && std::int64_t(NumCoins()) + a_nCount < 0) return false;
    Func::UpdateNumCoins(a_nCount);
    return true;
}

int NumBonusCoins(int a_nScore) {
    const int basis = CValueTable::Instance()->GetInt(std::string(KDefine::VT_KEY_BONUS_COIN_BASIS), 0);
    if (basis <= 0 || a_nScore <= 0) return 0;
    return a_nScore / basis;
}

} // namespace GameServices
