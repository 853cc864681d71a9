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
    // Any state without a case of its own is reported as NONE.
    default:
        return "NONE";
    }
}

nlohmann::ordered_json GameStateJson() {
    const CGameSceneManager* game = FindGameSceneManager();
    if (!game) return nullptr;
    const CBoardModel& model = game->Board();
    nlohmann::ordered_json out;
    out["state"] = GameStateName(game->GameState());
    out["score"] = game->Score();
    out["bestBlockType"] = static_cast<int>(game->BestBlockType());
    out["retryTimes"] = game->RetryTimes();
    out["numCoins"] = game->NumCoins();
    out["combo"] = model.Combo();
    if (const STBoardBlock* shot = model.Block(model.ShotBlock()))
        out["shot"] = {{"col", Board::ColumnOf(shot->m_stPos.x)},
                       {"value", static_cast<int>(shot->m_eValue)}};
    else
        out["shot"] = nullptr;
    out["next"] = game->ReadyBlock() ? nlohmann::ordered_json(static_cast<int>(model.NextValue()))
                                     : nlohmann::ordered_json();
    out["special"] = model.CoinBlock() >= 0;
    auto board = nlohmann::ordered_json::array();
    const int end = model.BlockRangeEnd();
    for (int i = 0; i < end; ++i) {
        const STBoardBlock* block = model.Block(model.BoardList()[std::size_t(i)]);
        if (!block) continue;
        const STBoardVec pos = block->m_stPos;
        board.push_back(
            {{"col", Board::ColumnOf(pos.x)},
             {"row", static_cast<int>(std::lround((pos.y - Board::RowY(0)) / KDefine::GS_PITCH_BLOCK))},
             {"value", static_cast<int>(block->m_eValue)},
             {"kind", block->m_eKind == EBlockKinds::COIN ? "COIN" : "NORMAL"},
             {"falling", block->m_bIsDropping},
             {"merging", block->m_bIsMerging}});
    }
    out["board"] = board;
    return out;
}

std::optional<eng::Vec2> GameCellScreenPoint(int a_nCol, int a_nRow) {
    const CGameSceneManager* game = FindGameSceneManager();
    return game ? game->GetCellScreenPos(a_nCol, a_nRow) : std::nullopt;
}

} // namespace Func
