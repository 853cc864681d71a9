#pragma once
// Owns the board record: the blocks of the saved game and the board's position. Loading
// and saving as every storage does (see CInfoStorage).
#include "data/records/CBoardInfo.h"
#include "data/storage/CInfoStorage.h"

#include <string>

class CBoardInfoStorage : public CInfoStorage<CBoardInfoStorage, CBoardInfo> {
public:
    static constexpr const char* LOAD_WARNING = "CBoardInfoStorage.LoadBoardInfo Exception: {0}";

    CBoardInfo& BoardInfo() { return m_oInfo; }

    void SaveBoardInfo(const std::string& a_oFilepath) { SaveInfo(a_oFilepath); }
    void LoadBoardInfo(const std::string& a_oFilepath) { LoadInfo(a_oFilepath); }
};
