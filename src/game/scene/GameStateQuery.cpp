#include "game/scene/GameStateQuery.h"

#include "framework/scene/CSceneRegistry.h"
#include "game/block/FuncBlock.h"
#include "game/scene/CGameSceneManager.h"

#include <cmath>

namespace Func {

CGameSceneManager* FindGameSceneManager() {
    // Asked several times a frame: the name is made once, and the cast is kept for the
    // manager it was made for (instance ids are never given twice).
    static const std::string s_oName(KDefine::B_SCENE_NAME_GAME);
    static eng::InstanceId s_nId = 0;
    static CGameSceneManager* s_pManager = nullptr;
    CSceneManager* found = CSceneRegistry::Find(s_oName);
    if (!found) return nullptr;
    if (found->GetInstanceID() != s_nId) {
        s_nId = found->GetInstanceID();
        s_pManager = dynamic_cast<CGameSceneManager*>(found);
    }
    return s_pManager && s_pManager->IsGameSetup() ? s_pManager : nullptr;
}

std::string GameStateName(EGameState a_eState) {
    switch (a_eState) {
    case EGameState::READY:
        return "READY";
    case EGameState::PLAY:
        return "PLAY";
    case EGameState::SHOOT:
        return "SHOOT";
    case EGameState::MERGE:
        return "MERGE";
    case EGameState::PAUSE:
        return "PAUSE";
    case EGameState::FINISH:
        return "FINISH";
    default:
        return "NONE";
    }
}

nlohmann::ordered_json GameStateJson() {
    const CGameSceneManager* game = FindGameSceneManager();
    if (!game) return nullptr;
    nlohmann::ordered_json out;
    out["state"] = GameStateName(game->GameState);
    out["score"] = game->Score;
    out["bestBlockType"] = static_cast<int>(game->BestBlockType);
    out["retryTimes"] = game->m_nRetryTimes;
    out["numCoins"] = game->NumCoins;
    out["combo"] = game->m_nCombo;
    if (const CBlock* shot = game->m_oShootBlock.Get())
        out["shot"] = {{"col", GetBlockBoardIndex(shot->Pos(), game->TotalWidth)},
                       {"value", static_cast<int>(shot->BlockType)}};
    else
        out["shot"] = nullptr;
    const CBlock* next = game->m_oReadyBlock.Get();
    out["next"] = next ? nlohmann::ordered_json(static_cast<int>(next->BlockType)) : nlohmann::ordered_json();
    out["special"] = game->m_oSpecialBlock.IsAlive();
    auto board = nlohmann::ordered_json::array();
    const int end = game->GetBlockRangeEndIndex();
    for (int i = 0; i < end; ++i) {
        const CBlock* block = game->m_oBoardBlockList[i].Get();
        if (!block) continue;
        const eng::Vec3 pos = block->Pos();
        board.push_back({{"col", GetBlockBoardIndex(pos, game->TotalWidth)},
                         {"row", static_cast<int>(std::lround((pos.y - Func::GetBlockBoardPosY(0)) /
                                                              KDefine::GS_PITCH_BLOCK))},
                         {"value", static_cast<int>(block->BlockType)},
                         {"kind", block->BlockKinds == EBlockKinds::COIN ? "COIN" : "NORMAL"},
                         {"falling", block->IsDropping},
                         {"merging", block->IsMerging}});
    }
    out["board"] = board;
    return out;
}

std::optional<eng::Vec2> GameCellScreenPoint(int a_nCol, int a_nRow) {
    const CGameSceneManager* game = FindGameSceneManager();
    return game ? game->GetCellScreenPos(a_nCol, a_nRow) : std::nullopt;
}

} // namespace Func
