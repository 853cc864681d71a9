#pragma once
// Owns the board record: the blocks of the saved game and the board's position. Loading
// works as for the user record (see CUserInfoStorage).
#include "data/records/CBoardInfo.h"
#include "framework/base/CSingleton.h"

#include <string>

class CBoardInfoStorage : public CSingleton<CBoardInfoStorage> {
public:
    // Creation hook: resets the record.
    void Awake() override;
    // Replaces the record by a new one.
    virtual void Reset();

    CBoardInfo& BoardInfo() { return m_oBoardInfo; }

    void SaveBoardInfo(const std::string& a_oFilepath);
    void LoadBoardInfo(const std::string& a_oFilepath);

private:
    CBoardInfo m_oBoardInfo;
};
