#pragma once
// Owns the game record (the counters of the running game) and a few run-time flags of
// this run that are never written. Loading and saving as every storage does (see
// CInfoStorage).
#include "data/records/CGameInfo.h"
#include "data/storage/CInfoStorage.h"

#include <string>

class CGameInfoStorage : public CInfoStorage<CGameInfoStorage, CGameInfo> {
public:
    static constexpr const char* LOAD_WARNING = "CGameInfoStorage.LoadGameInfo Exception: {0}";

    CGameInfo& GameInfo() { return m_oInfo; }

    void SaveGameInfo(const std::string& a_oFilepath) { SaveInfo(a_oFilepath); }
    void LoadGameInfo(const std::string& a_oFilepath) { LoadInfo(a_oFilepath); }

    // The title has not yet been shown in this run.
    bool IsFirstStart = true;
    // The update check at the title has not yet run in this run.
    bool IsEnableCheckUpdate = true;
    // The boosts bought for the current game.
    bool IsBuyBoostItemA = false;
    bool IsBuyBoostItemB = false;
};
