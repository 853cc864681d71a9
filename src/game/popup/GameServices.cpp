#include "game/popup/GameServices.h"

#include "data/storage/CUserInfoStorage.h"
#include "foundation/Func.h"
#include "framework/scene/CSceneManager.h"
#include "game/base/FuncGame.h"
#include "game/item/FuncGameItem.h"
#include "game/popup/GamePopupUtil.h"
#include "game/popup/KGamePopupDefine.h"
#include "services/CDeviceMsgSender.h"
#include "services/FuncServices.h"
#include "services/LogFunc.h"
#include "tables/CProjectInfoTable.h"
#include "tables/CStringTable.h"
#include "tables/CTableError.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <cstdint>
#include <memory>

namespace GameServices {
namespace {
// A function-local static is built on first use, so a provider can be set at any point of
// start-up.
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
    return Func::IsLoadGameRewardAds();
}

void ShowRewardAds(RewardCallback a_oRewardCallback, CloseCallback a_oCloseCallback) {
    // The advertisement may close without ever rewarding (or with nothing to show, close at
    // once): the popups then still hear a failed reward before the close.
    auto isAnswered = std::make_shared<bool>(false);
    // Shared because both callbacks below need the one function: the first for a reported result,
    // the second for the failure it may have to supply.
    auto reward = std::make_shared<RewardCallback>(std::move(a_oRewardCallback));
    Func::ShowRewardAds(
        EAdsType::APP_LOVIN,
        [isAnswered, reward](CAdsManager*, const STAdsRewardInfo&, bool a_bIsSuccess) {
            *isAnswered = true;
            if (*reward) (*reward)(a_bIsSuccess);
        },
        [isAnswered, reward, close = std::move(a_oCloseCallback)](CAdsManager*) {
            // Closing without a result gives reward(false) and then close(). After a reported
            // result the flag is true and only close() runs.
            if (!*isAnswered && *reward) (*reward)(false);
            *isAnswered = true;
            if (close) close();
        });
}

void UpdateCoinUIState() {
    if (CoinUIUpdater()) CoinUIUpdater()();
}

void SetCoinUIUpdater(std::function<void()> a_oUpdater) {
    CoinUIUpdater() = std::move(a_oUpdater);
}

void LogSceneContinue(int a_nRetryTimes) {
    const STGamePlayInfo info = GamePlayInfo();
    LogFunc::SendISceneContinueLog(info.m_nBestBlockType, info.m_nScore, a_nRetryTimes, info.m_fPlayTime,
                                   NumCoins());
}

void LogClickContinue(std::string_view a_oBtnName) {
    LogFunc::SendCSceneContinueLog(std::string(a_oBtnName));
}

void LogClickPlay(std::string_view a_oBtnName) {
    LogFunc::SendCScenePlayLog(GamePlayInfo().m_nScore, std::string(a_oBtnName));
}

void LogClickResult(std::string_view a_oBtnName) {
    LogFunc::SendCSceneResultLog(std::string(a_oBtnName));
}

void LogAdReward(bool a_bIsRewarded) {
    const std::string sceneName = CSceneManager::RootSceneName();
    const int score = GamePlayInfo().m_nScore;
    // A granted reward and the mere start of an advertisement go to different log events.
    if (a_bIsRewarded)
        LogFunc::SendCAdRewardLog(sceneName, score, NumCoins());
    else
        LogFunc::SendIAdRewardLog(sceneName, score, NumCoins());
}

void LogSceneResult() {
    const STGamePlayInfo info = GamePlayInfo();
    LogFunc::SendISceneResultLog(info.m_nBestBlockType, info.m_nScore, info.m_oPlayTimes, NumCoins());
}

void ReportScore(int a_nScore) {
    Func::UpdateScore(a_nScore);
}

void ShareScore(int a_nScore) {
    std::string storeURL;
    try {
        // The link a player on this platform can follow: the store on a phone, the game's
        // page on the desktop.
        const CProjectInfoTable& table = CProjectInfoTable::Instance();
        storeURL = (Func::IsMobilePlatform() ? table.ProjectInfo() : table.LinuxProjectInfo()).m_oStoreURL;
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
    // The sum is taken in 64 bits so that it cannot overflow. With 50 coins, -80 gives -30 and is
    // refused with nothing changed, while -50 gives 0 and passes. Callers must check the result
    // before granting what was paid for.
    if (a_nCount < 0 && std::int64_t(NumCoins()) + a_nCount < 0) return false;
    Func::UpdateNumCoins(a_nCount);
    return true;
}

int NumBonusCoins(int a_nScore) {
    const int basis = CValueTable::Instance()->GetInt(std::string(KDefine::VT_KEY_BONUS_COIN_BASIS), 0);
    // Also keeps a basis of 0, the fallback value, out of the division below.
    if (basis <= 0 || a_nScore <= 0) return 0;
    // Whole coins only, rounded down: with a basis of 100, a score of 250 gives 2 and a score of
    // 99 gives 0.
    return a_nScore / basis;
}

} // namespace GameServices
