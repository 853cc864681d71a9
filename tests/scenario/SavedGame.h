#pragma once
// Save files written by hand into a scenario's data folder, as the game would have left
// them: the user record and a saved game (board and game records).
#include "data/records/CBoardInfo.h"
#include "data/records/CGameInfo.h"
#include "data/records/CUserInfo.h"
#include "data/storage/CInfoFile.h"
#include "data/storage/CSaveQueue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::testing {

struct STSavedBlock {
    int m_nCol = 0;
    int m_nRow = 0;
    EBlockType m_eType = EBlockType::BLOCK_TYPE_A;
};

inline std::filesystem::path SaveDir(const std::filesystem::path& a_oDataDir) {
    return a_oDataDir / "Kestrova";
}

inline void WriteUser(const std::filesystem::path& a_oDataDir, int a_nCoins, int a_nBestScore = 0,
                      EBlockType a_eBestBlock = EBlockType::NONE) {
    std::filesystem::create_directories(SaveDir(a_oDataDir));
    CUserInfo user;
    user.SetIsAgree(true); // a player who has played before agreed at the first start
    user.SetNumCoins(a_nCoins);
    user.SetBestScore(a_nBestScore);
    user.SetBestBlockType(a_eBestBlock);
    CInfoFile::Write((SaveDir(a_oDataDir) / "UserInfo.bytes").string(), user);
}

// A player who agreed at an earlier start, unless a user record is there already: the
// desktop's start-up asks for the agreement once.
inline void WriteAgreedUserIfMissing(const std::filesystem::path& a_oDataDir) {
    CSaveQueue::Instance().Flush(); // a record written just before may still be on its way
    if (std::filesystem::exists(SaveDir(a_oDataDir) / "UserInfo.bytes")) return;
    WriteUser(a_oDataDir, 0);
}

// A saved game of the blocks; a_oGame keeps the game record of an earlier run when given.
inline void WriteSavedGame(const std::filesystem::path& a_oDataDir,
                           const std::vector<STSavedBlock>& a_oBlocks, EBlockType a_eStartBlock,
                           std::optional<CGameInfo> a_oGame = std::nullopt) {
    std::filesystem::create_directories(SaveDir(a_oDataDir));
    CBoardInfo board;
    for (const STSavedBlock& block : a_oBlocks) {
        CBlockInfo info;
        info.SetBlockType(block.m_eType);
        info.SetBlockKinds(EBlockKinds::NORMAL);
        info.Pos = {126 + 117.0f * block.m_nCol, 58.5f + 117.0f * block.m_nRow, 0};
        board.BlockInfoList.push_back(info);
    }
    board.SetStartBlockType(a_eStartBlock);
    CInfoFile::Write((SaveDir(a_oDataDir) / "BoardInfo.bytes").string(), board);
    CGameInfo game = a_oGame ? *a_oGame : CGameInfo();
    if (!a_oGame) game.SetScore(1000);
    CInfoFile::Write((SaveDir(a_oDataDir) / "GameInfo.bytes").string(), game);
}

inline std::optional<CGameInfo> ReadGame(const std::filesystem::path& a_oDataDir) {
    return CInfoFile::Read<CGameInfo>((SaveDir(a_oDataDir) / "GameInfo.bytes").string());
}
inline std::optional<CBoardInfo> ReadBoard(const std::filesystem::path& a_oDataDir) {
    return CInfoFile::Read<CBoardInfo>((SaveDir(a_oDataDir) / "BoardInfo.bytes").string());
}

// Rows 0 to 4 of every column, no two neighbours equal: the next shot stands in the top
// row wherever it lands.
inline std::vector<STSavedBlock> FullBoard() {
    const EBlockType values[] = {EBlockType::BLOCK_TYPE_F, EBlockType::BLOCK_TYPE_G,
                                 EBlockType::BLOCK_TYPE_H};
    std::vector<STSavedBlock> blocks;
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            blocks.push_back({col, row, values[(col + row) % 3]});
    return blocks;
}

} // namespace kestrova::testing
