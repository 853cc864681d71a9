#pragma once
// Owns the user record for the whole run: settings, consent, coins, items and statistics.
// Loading and saving as every storage does (see CInfoStorage).
#include "data/records/CUserInfo.h"
#include "data/storage/CInfoStorage.h"

#include <string>

class CUserInfoStorage : public CInfoStorage<CUserInfoStorage, CUserInfo> {
public:
    static constexpr const char* LOAD_WARNING = "CUserInfoStorage.LoadUserInfo Exception : {0}";

    // Replaces the record by a new one for a fresh user: vibration and notifications off,
    // tutorial on, user group A (exactly these four keys, in this order).
    void Reset() override;

    CUserInfo& UserInfo() { return m_oInfo; }

    void SaveUserInfo(const std::string& a_oFilepath) { SaveInfo(a_oFilepath); }
    void LoadUserInfo(const std::string& a_oFilepath) { LoadInfo(a_oFilepath); }

protected:
    // Counts below 0 become 0, a play time that is no time becomes 0 and a user group the
    // game does not know becomes group A, each with a warning.
    void Validate() override;
};
