#pragma once
// What the game's popups ask of the outside services and of the player's wallet: rewarded
// advertisements, the overlay's coin counter, analytics events, the leaderboard, sharing
// and coin payments. Each is one narrow call so the popups stay free of service details;
// until a service is set up a call does what an absent service does (an
// advertisement request closes at once without a reward). Main thread.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace GameServices {

// What the popups report of the running game.
struct STGamePlayInfo {
    int m_nScore = 0;
    int m_nBestBlockType = -1;
    float m_fPlayTime = 0;
    std::array<float, 3> m_oPlayTimes{};
};
using GamePlayInfoProvider = std::function<STGamePlayInfo()>;

// The running game's manager installs the provider while it lives; without one the
// game reads as new (score 0, no best block).
void SetGamePlayInfoProvider(GamePlayInfoProvider a_oProvider);
STGamePlayInfo GamePlayInfo();

using RewardCallback = std::function<void(bool a_bIsSuccess)>;
using CloseCallback = std::function<void()>;

// A rewarded advertisement is ready to be shown.
bool IsLoadRewardAds();
// Shows a rewarded advertisement; the reward callback gets the success flag, the close
// callback runs when it has closed. With nothing to show the reward callback gets false
// and the close callback runs, both at once, inside the call; an advertisement that closes
// without a reward also reports false before the close.
void ShowRewardAds(RewardCallback a_oRewardCallback, CloseCallback a_oCloseCallback);

// Refreshes the coin counter of the overlay, through the refresher the running game's
// manager installs (nothing without one).
void UpdateCoinUIState();
void SetCoinUIUpdater(std::function<void()> a_oUpdater);
// The game's analytics events (LogFunc), filled from the running game and the wallet:
// i_scene_continue (a_nRetryTimes: the continues used before this offer),
// c_scene_continue / c_scene_play / c_scene_result (a click name), i_ad_reward before and
// c_ad_reward after the continue's advertisement, i_scene_result at the end of a game.
void LogSceneContinue(int a_nRetryTimes);
void LogClickContinue(std::string_view a_oBtnName);
void LogClickPlay(std::string_view a_oBtnName);
void LogClickResult(std::string_view a_oBtnName);
void LogAdReward(bool a_bIsRewarded);
void LogSceneResult();
// Reports a score to the leaderboard (Func::UpdateScore, no callback).
void ReportScore(int a_nScore);
// Shares the result text GAME_OP_SHARE_MSG_FORMAT ({0} the score, {1} the store page)
// through the device bridge, with no result callback and no file.
void ShareScore(int a_nScore);

// The user's coins and best score.
int NumCoins();
int BestScore();
// Adds the coins (a negative count spends) and saves the user record (Func::UpdateNumCoins).
// A spend larger than the wallet is refused (false) and changes nothing.
bool AddCoins(int a_nCount);
// The bonus coins a game of that score pays: score / BONUS_COIN_BASIS, 0 for a basis of 0
// or below and for a negative score.
int NumBonusCoins(int a_nScore);

} // namespace GameServices
