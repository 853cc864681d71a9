#include "services/LogFunc.h"

#include "services/CAppsFlyerManager.h"
#include "services/CFacebookManager.h"
#include "services/CFirebaseManager.h"
#include "services/CFlurryManager.h"
#include "services/CServiceContext.h"
#include "services/KServicesDefine.h"

#include "engine/time/Clock.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view GAME_SCENE_NAME = "02.GameScene";

std::string Key(std::string_view a_oKey) {
    return std::string(a_oKey);
}

// The entries are appended with no check for a repeated key, so an event that passed option1
// itself would send that key twice. The event builders therefore begin at option2 or later.
void Send(std::string_view a_oName, STServiceParams a_oEntries) {
    STServiceParams data = LogFunc::MakeDefLogDatas();
    data.insert(data.end(), a_oEntries.begin(), a_oEntries.end());
    LogFunc::SendLog(std::string(a_oName), data);
}

} // namespace

std::string LogFunc::ToLogDate(std::chrono::sys_seconds a_stUTCTime) {
    // In whole days of seconds: the system clock's nanoseconds end in 2262, and a replay
    // may start as late as 9999.
    const std::chrono::year_month_day date{
        std::chrono::floor<std::chrono::days>(a_stUTCTime - std::chrono::hours(8))};
    return fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string LogFunc::ToLogReal(double a_dValue) {
    std::string text = fmt::format("{}", a_dValue);
    // The default format gives the shortest text that reads back as the same double, but turns to
    // an exponent for very small or very large values. 0.00001 first becomes "1e-05" and is then
    // rewritten with six decimals as "0.000010"; 12.5 stays "12.5".
    if (text.find_first_of("eE") != std::string::npos) text = fmt::format("{:f}", a_dValue);
    return text;
}

STServiceParams LogFunc::MakeDefLogDatas() {
    // The clock is read once, so when no install time is known both dates come from the same
    // instant and cannot fall on different days.
    const std::chrono::sys_seconds now{std::chrono::seconds(eng::Clock::NowSeconds())};
    const auto install = CServiceContext::UTCInstallTime();
    return {{Key(KDefine::G_LOG_KEY_LOG_TIME), ToLogDate(now)},
            {Key(KDefine::G_LOG_KEY_INSTALL_TIME), ToLogDate(install.value_or(now))},
            {Key(KDefine::G_LOG_KEY_OPTION_A), CServiceContext::UserType()}};
}

void LogFunc::SendLog(const std::string& a_oName, const STServiceParams& a_oDataDict) {
    CAppsFlyerManager::Instance()->SendLog(a_oName, a_oDataDict);
}

void LogFunc::SendAppLaunchLog() {
    const std::string name(KDefine::U_LOG_NAME_APP_LAUNCH);
    CFlurryManager::Instance()->SendLog(name);
    CFacebookManager::Instance()->SendLog(name);
    CFirebaseManager::Instance()->SendLog(name, Key(KDefine::U_LOG_KEY_USER_INFO),
                                          {CServiceContext::DeviceID()});
    CAppsFlyerManager::Instance()->SendLog(name);
}

void LogFunc::SendUserLog(float a_fTotalPlayTime, int a_nSumSessions, int a_nSumPlayTimes, int a_nNumCoins) {
    // This event leaves option2 out and starts at option3. The float is widened to double before
    // formatting, so 0.1f is sent as "0.10000000149011612".
    Send(KDefine::G_LOG_NAME_USER, {{Key(KDefine::G_LOG_KEY_OPTION_C), ToLogReal(a_fTotalPlayTime)},
                                    {Key(KDefine::G_LOG_KEY_OPTION_D), std::to_string(a_nSumSessions)},
                                    {Key(KDefine::G_LOG_KEY_OPTION_E), std::to_string(a_nSumPlayTimes)},
                                    {Key(KDefine::G_LOG_KEY_OPTION_F), std::to_string(a_nNumCoins)}});
}

void LogFunc::SendISceneSplashLog() {
    Send(KDefine::G_LOG_NAME_I_SCENE_SPLASH, {});
}

void LogFunc::SendISceneLog(const std::string& a_oSceneName) {
    Send(KDefine::G_LOG_NAME_I_SCENE, {{Key(KDefine::G_LOG_KEY_OPTION_B), a_oSceneName}});
}

void LogFunc::SendCSceneHomeLog(const std::string& a_oBtnName) {
    Send(KDefine::G_LOG_NAME_C_SCENE_HOME, {{Key(KDefine::G_LOG_KEY_OPTION_B), a_oBtnName}});
}

void LogFunc::SendIScenePlayLog(int a_nNumCoins) {
    Send(KDefine::G_LOG_NAME_I_SCENE_PLAY, {{Key(KDefine::G_LOG_KEY_OPTION_B), std::to_string(a_nNumCoins)}});
}

void LogFunc::SendCScenePlayLog(std::int64_t a_nScore, const std::string& a_oBtnName) {
    // The score takes option2 here and the button moves to option3, unlike the home and result
    // clicks, which put the button in option2.
    Send(KDefine::G_LOG_NAME_C_SCENE_PLAY, {{Key(KDefine::G_LOG_KEY_OPTION_B), std::to_string(a_nScore)},
                                            {Key(KDefine::G_LOG_KEY_OPTION_C), a_oBtnName}});
}

void LogFunc::SendISceneResultLog(int a_nBestBlockType, std::int64_t a_nScore,
                                  const std::array<float, 3>& a_oPlayTimes, int a_nNumCoins) {
    // The three play times fill option4 to option6 in array order, so the caller's order decides
    // which key each one gets.
    Send(KDefine::G_LOG_NAME_I_SCENE_RESULT,
         {{Key(KDefine::G_LOG_KEY_OPTION_B), std::to_string(a_nBestBlockType)},
          {Key(KDefine::G_LOG_KEY_OPTION_C), std::to_string(a_nScore)},
          {Key(KDefine::G_LOG_KEY_OPTION_D), ToLogReal(a_oPlayTimes[0])},
          {Key(KDefine::G_LOG_KEY_OPTION_E), ToLogReal(a_oPlayTimes[1])},
          {Key(KDefine::G_LOG_KEY_OPTION_F), ToLogReal(a_oPlayTimes[2])},
          {Key(KDefine::G_LOG_KEY_OPTION_G), std::to_string(a_nNumCoins)}});
}

void LogFunc::SendCSceneResultLog(const std::string& a_oBtnName) {
    Send(KDefine::G_LOG_NAME_C_SCENE_RESULT, {{Key(KDefine::G_LOG_KEY_OPTION_B), a_oBtnName}});
}

void LogFunc::SendISceneContinueLog(int a_nBestBlockType, std::int64_t a_nScore, int a_nRetryTimes,
                                    float a_fPlayTime, int a_nNumCoins) {
    // The retry count is sent one higher than passed: 0 becomes "1" and 2 becomes "3".
    Send(KDefine::G_LOG_NAME_I_SCENE_CONTINUE,
         {{Key(KDefine::G_LOG_KEY_OPTION_B), std::to_string(a_nBestBlockType)},
          {Key(KDefine::G_LOG_KEY_OPTION_C), std::to_string(a_nScore)},
          {Key(KDefine::G_LOG_KEY_OPTION_D), std::to_string(a_nRetryTimes + 1)},
          {Key(KDefine::G_LOG_KEY_OPTION_E), ToLogReal(a_fPlayTime)},
          {Key(KDefine::G_LOG_KEY_OPTION_F), std::to_string(a_nNumCoins)}});
}

void LogFunc::SendCSceneContinueLog(const std::string& a_oChoice) {
    Send(KDefine::G_LOG_NAME_C_SCENE_CONTINUE, {{Key(KDefine::G_LOG_KEY_OPTION_B), a_oChoice}});
}

void LogFunc::SendIAdRewardLog(const std::string& a_oSceneName, std::int64_t a_nScore, int a_nNumCoins) {
    Send(KDefine::G_LOG_NAME_I_AD_REWARD, {{Key(KDefine::G_LOG_KEY_OPTION_B), a_oSceneName},
                                           {Key(KDefine::G_LOG_KEY_OPTION_C), std::to_string(a_nScore)},
                                           {Key(KDefine::G_LOG_KEY_OPTION_D), std::to_string(a_nNumCoins)}});
}

void LogFunc::SendCAdRewardLog(const std::string& a_oSceneName, std::int64_t a_nScore, int a_nNumCoins) {
    // The keys and their order match the i_ad_reward event; only the event name tells the two
    // apart.
    Send(KDefine::G_LOG_NAME_C_AD_REWARD, {{Key(KDefine::G_LOG_KEY_OPTION_B), a_oSceneName},
                                           {Key(KDefine::G_LOG_KEY_OPTION_C), std::to_string(a_nScore)},
                                           {Key(KDefine::G_LOG_KEY_OPTION_D), std::to_string(a_nNumCoins)}});
}

void LogFunc::SendCItemGetLog(const std::string& a_oItemName, int a_nPrice) {
    STServiceParams entries = {{Key(KDefine::G_LOG_KEY_OPTION_B), std::string(GAME_SCENE_NAME)},
                               {Key(KDefine::G_LOG_KEY_OPTION_C), a_oItemName}};
    // With a price of 0 or below the option4 entry is absent, not sent as "0".
    if (a_nPrice > 0) entries.emplace_back(Key(KDefine::G_LOG_KEY_OPTION_D), std::to_string(a_nPrice));
    Send(KDefine::G_LOG_NAME_C_ITEM_GET, std::move(entries));
}

void LogFunc::SendCItemUseLog(const std::string& a_oItemName) {
    Send(KDefine::G_LOG_NAME_C_ITEM_USE, {{Key(KDefine::G_LOG_KEY_OPTION_B), std::string(GAME_SCENE_NAME)},
                                          {Key(KDefine::G_LOG_KEY_OPTION_C), a_oItemName}});
}
