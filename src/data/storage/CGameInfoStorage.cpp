/*
 * Holds one game record in memory, starts it empty in Awake and moves it to and from a file.
 */
#include "data/storage/CGameInfoStorage.h"

#include "data/storage/CInfoFile.h"
#include "foundation/Func.h"

void CGameInfoStorage::Awake() {
    CSingleton::Awake();
    Reset();
}

void CGameInfoStorage::Reset() {
    m_oGameInfo = CGameInfo();
}

void CGameInfoStorage::SaveGameInfo(const std::string& a_oFilepath) {
    CInfoFile::Write(a_oFilepath, m_oGameInfo);
}

void CGameInfoStorage::LoadGameInfo(const std::string& a_oFilepath) {
    try {
        // Without a file the current counters stay.
        if (std::optional<CGameInfo> oInfo = CInfoFile::Read<CGameInfo>(a_oFilepath))
            m_oGameInfo = std::move(*oInfo);
    } catch (const CInfoDecodeError& oError) {
        Func::ShowLogWarning("CGameInfoStorage.LoadGameInfo Exception: {0}", oError.what());
        // Reset comes first, so the save writes zeroed counters over the undecodable file.
        Reset();
        SaveGameInfo(a_oFilepath);
    }
}
