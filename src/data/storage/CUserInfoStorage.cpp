#include "data/storage/CUserInfoStorage.h"

#include "data/storage/CInfoFile.h"
#include "foundation/Func.h"

void CUserInfoStorage::Awake() {
    CSingleton::Awake();
    Reset();
}

void CUserInfoStorage::Reset() {
    m_oUserInfo = CUserInfo();
    m_oUserInfo.SetIsDisableVibrate(true);
    m_oUserInfo.SetIsDisableNotification(true);
    m_oUserInfo.SetIsEnableTutorial(true);
    m_oUserInfo.SetUserType(EUserType::USER_A);
}

void CUserInfoStorage::SaveUserInfo(const std::string& a_oFilepath) {
    CInfoFile::Write(a_oFilepath, m_oUserInfo);
}

void CUserInfoStorage::LoadUserInfo(const std::string& a_oFilepath) {
    try {
        if (std::optional<CUserInfo> oInfo = CInfoFile::Read<CUserInfo>(a_oFilepath))
            m_oUserInfo = std::move(*oInfo);
    } catch (const CInfoDecodeError& oError) {
        Func::ShowLogWarning("CUserInfoStorage.LoadUserInfo Exception : {0}", oError.what());
        Reset();
        SaveUserInfo(a_oFilepath);
    }
}
