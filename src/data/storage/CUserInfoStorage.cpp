#include "data/storage/CUserInfoStorage.h"

#include "foundation/Func.h"

#include <cmath>

void CUserInfoStorage::Reset() {
    m_oInfo = CUserInfo();
    m_oInfo.SetIsDisableVibrate(true);
    m_oInfo.SetIsDisableNotification(true);
    m_oInfo.SetIsEnableTutorial(true);
    m_oInfo.SetUserType(EUserType::USER_A);
}

void CUserInfoStorage::Validate() {
    for (std::string_view key :
         {CUserInfo::KEY_NUM_COINS, CUserInfo::KEY_NUM_GAME_ITEMS_A, CUserInfo::KEY_NUM_GAME_ITEMS_B,
          CUserInfo::KEY_BEST_SCORE, CUserInfo::KEY_SUM_SESSIONS, CUserInfo::KEY_SUM_PLAY_TIMES}) {
        const std::int32_t* count = m_oInfo.m_oIntList.Find(key);
        if (!count || *count >= 0) continue;
        Func::ShowLogWarning("user record: {0} {1} is below 0; 0 is used", key, *count);
        m_oInfo.m_oIntList.SetValue(key, 0);
    }
    if (const float* time = m_oInfo.m_oFloatList.Find(CUserInfo::KEY_TOTAL_PLAY_TIME);
        time && !(std::isfinite(*time) && *time >= 0)) {
        Func::ShowLogWarning("user record: {0} {1} is no time; 0 is used", CUserInfo::KEY_TOTAL_PLAY_TIME,
                             *time);
        m_oInfo.SetTotalPlayTime(0);
    }
    const EUserType type = m_oInfo.UserType();
    if (type != EUserType::NONE && type != EUserType::USER_A && type != EUserType::USER_B) {
        Func::ShowLogWarning("user record: {0} {1} is no user group; group A is used",
                             CUserInfo::KEY_USER_TYPE, static_cast<int>(type));
        m_oInfo.SetUserType(EUserType::USER_A);
    }
}
