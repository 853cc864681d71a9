#pragma once
// The state of a game: READY before the first shot, PLAY while the shot waits for the
// player, SHOOT while a released shot drops, MERGE while blocks merge or fall, PAUSE while
// the game waits on a popup or a presentation, FINISH once it is over.
#include <cstdint>

enum class EGameState : std::int32_t { NONE = -1, READY, PLAY, SHOOT, MERGE, PAUSE, FINISH, MAX_VALUE };
