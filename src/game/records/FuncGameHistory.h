#pragma once
// Reading and adding to the game history file (CGameHistory) from the scenes and popups: a
// file that cannot be read (too large, a symbolic link, not the history's text) is logged
// as a warning, copied to the backup folder where it can be, and started afresh; a write
// that fails is logged.
#include "data/records/CGameHistory.h"

namespace Func {

// The history of the writable folder's file (or of its write still waiting in the save
// queue); an empty one when there is none or it was started afresh.
CGameHistory LoadGameHistory();
// Adds a finished game to the history and saves it through the save queue.
void AddGameToHistory(int a_nScore, int a_nBestBlock);

} // namespace Func
