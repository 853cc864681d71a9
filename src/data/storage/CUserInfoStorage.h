#pragma once
// Owns the user record for the whole run: settings, consent, coins, items and statistics.
//
// Loading (the same for every storage): without a file the record stays as it is. A file
// that cannot be read, or whose text is not Base64, throws CSaveFileError and leaves
// record and file untouched. A file that does not hold a readable user record (nil
// included) is logged as a warning, the record is reset and the fresh record is written
// over the file at once.
#include "data/records/CUserInfo.h"
#include "framework/base/CSingleton.h"

#include <string>

class CUserInfoStorage : public CSingleton<CUserInfoStorage> {
public:
    // Creation hook: resets the record.
    void Awake() override;
    // Replaces the record by a new one for a fresh user: vibration and notifications off,
    // tutorial on, user group A (exactly these four keys, in this order).
    virtual void Reset();

    CUserInfo& UserInfo() { return m_oUserInfo; }

    // Writes the record (directory created, no backup). Throws CSaveFileError; the previous
    // file then stays as it was.
    void SaveUserInfo(const std::string& a_oFilepath);
    void LoadUserInfo(const std::string& a_oFilepath);

private:
    CUserInfo m_oUserInfo;
};
