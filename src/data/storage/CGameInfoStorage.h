#pragma once
// Owns the game record (the counters of the running game) and a few run-time flags of
// this run that are never written. Loading works as for the user record (see
// CUserInfoStorage).
#include "data/records/CGameInfo.h"
#include "framework/base/CSingleton.h"

#include <string>

class CGameInfoStorage : public CSingleton<CGameInfoStorage> {
public:
    // Creation hook: resets the record.
    void Awake() override;
    // Replaces the record by a new one.
    virtual void Reset();

    CGameInfo& GameInfo() { return m_oGameInfo; }

    void SaveGameInfo(const std::string& a_oFilepath);
    void LoadGameInfo(const std::string& a_oFilepath);

    // The title has not yet been shown in this run.
    bool IsFirstStart = true;
    // The update check at the title has not yet run in this run.
    bool IsEnableCheckUpdate = true;
    // The boosts bought for the current game.
    bool IsBuyBoostItemA = false;
    bool IsBuyBoostItemB = false;

private:
    CGameInfo m_oGameInfo;
};
