#pragma once
// Builders and senders of the game's analytics events. Every game event starts with the
// common fields (log date, install date, user group) and adds its own entries in the
// order of its parameters; LogFunc::SendLog hands it to the attribution service only.
// Values are sent as text: integers in decimal, reals in decimal notation with a point.
// The launch event goes to four services. Main thread.
#include "services/CServicesLog.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace LogFunc {

// "yyyyMMdd" of a universal time moved 8 hours back (the reporting day of the services).
std::string ToLogDate(std::chrono::sys_seconds a_stUTCTime);
// Decimal notation with a point ("12.5", "0"), never an exponent.
std::string ToLogReal(double a_dValue);

// log_date, install_date, option1.
STServiceParams MakeDefLogDatas();
void SendLog(const std::string& a_oName, const STServiceParams& a_oDataDict);

// "AppLaunch" to the second analytics, social, analytics (UserInfo = the device
// identifier) and attribution services.
void SendAppLaunchLog();

void SendUserLog(float a_fTotalPlayTime, int a_nSumSessions, int a_nSumPlayTimes, int a_nNumCoins);
void SendISceneSplashLog();
void SendISceneLog(const std::string& a_oSceneName);
void SendCSceneHomeLog(const std::string& a_oBtnName);
void SendIScenePlayLog(int a_nNumCoins);
void SendCScenePlayLog(std::int64_t a_nScore, const std::string& a_oBtnName);
void SendISceneResultLog(int a_nBestBlockType, std::int64_t a_nScore,
                         const std::array<float, 3>& a_oPlayTimes, int a_nNumCoins);
void SendCSceneResultLog(const std::string& a_oBtnName);
// a_nRetryTimes: the continues used so far (the event counts this offer as one more).
void SendISceneContinueLog(int a_nBestBlockType, std::int64_t a_nScore, int a_nRetryTimes, float a_fPlayTime,
                           int a_nNumCoins);
// a_oChoice: "reward", "usecoin" or "nothanks".
void SendCSceneContinueLog(const std::string& a_oChoice);
void SendIAdRewardLog(const std::string& a_oSceneName, std::int64_t a_nScore, int a_nNumCoins);
void SendCAdRewardLog(const std::string& a_oSceneName, std::int64_t a_nScore, int a_nNumCoins);
// a_oItemName: "ItemA" or "ItemB"; the price is sent only when above 0.
void SendCItemGetLog(const std::string& a_oItemName, int a_nPrice);
void SendCItemUseLog(const std::string& a_oItemName);

} // namespace LogFunc
