/*
 * Supplies the default user record that creation and a failed decode fall back on.
 */
#include "data/storage/CUserInfoStorage.h"

void CUserInfoStorage::Reset() {
    m_oInfo = CUserInfo();
    m_oInfo.SetIsDisableVibrate(true);
    m_oInfo.SetIsDisableNotification(true);
    m_oInfo.SetIsEnableTutorial(true);
    m_oInfo.SetUserType(EUserType::USER_A);
}
