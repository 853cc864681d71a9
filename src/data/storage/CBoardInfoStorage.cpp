/*
 * Holds one board record in memory, starts it empty in Awake and moves it to and from a file.
 */
#include "data/storage/CBoardInfoStorage.h"

#include "data/storage/CInfoFile.h"
#include "foundation/Func.h"

void CBoardInfoStorage::Awake() {
    CSingleton::Awake();
    Reset();
}

void CBoardInfoStorage::Reset() {
    m_oBoardInfo = CBoardInfo();
}

void CBoardInfoStorage::SaveBoardInfo(const std::string& a_oFilepath) {
    CInfoFile::Write(a_oFilepath, m_oBoardInfo);
}

void CBoardInfoStorage::LoadBoardInfo(const std::string& a_oFilepath) {
    try {
        // Without a file the record in memory stays as it is.
        if (std::optional<CBoardInfo> oInfo = CInfoFile::Read<CBoardInfo>(a_oFilepath)) {
            m_oBoardInfo = std::move(*oInfo);
        }
    } catch (const CInfoDecodeError& oError) {
        Func::ShowLogWarning("CBoardInfoStorage.LoadBoardInfo Exception: {0}", oError.what());
        // Reset precedes the save, so the undecodable file is replaced by an empty record.
        Reset();
        SaveBoardInfo(a_oFilepath);
    }
}
