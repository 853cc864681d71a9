#pragma once
// What tools outside the game (the state dump, scripts) read of a running game: the
// "game" object of the dump, the state's name and the screen points of board cells.
#include "engine/base/Math.h"
#include "game/board/EGameState.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

class CGameSceneManager;

namespace Func {

// The game scene's manager, if the game scene is loaded and set up (also while the run
// quits, so the state dump sees the game as it was left).
CGameSceneManager* FindGameSceneManager();
std::string GameStateName(EGameState a_eState);
// {"state", "score", "bestBlockType", "retryTimes", "numCoins", "combo", "shot": {"col",
// "value"}, "next", "special", "board": [{"col", "row", "value", "kind"}]}; null without
// a game.
nlohmann::ordered_json GameStateJson();
// The screen point (pixels from the bottom-left) of a board cell; floor rows -1 and -2.
std::optional<eng::Vec2> GameCellScreenPoint(int a_nCol, int a_nRow);

} // namespace Func
