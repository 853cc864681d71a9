#pragma once
// The game's record helpers: coins and items of the user record, and the saves of the
// user, game and board records. A save that fails (disk full, read-only folder) is
// logged and the game goes on (the file layer writes away from the frame and logs its
// own late failures).
#include "game/base/EGameItemType.h"

namespace Func {

// The wallet becomes a_nNumCoins (a_bIsReplace) or grows by it (negative spends); it never
// goes below 0. The user record is saved.
void UpdateNumCoins(int a_nNumCoins, bool a_bIsReplace = false);
// The stock of the item becomes a_nNumItems or grows by it, never below 0; other types
// change nothing. The user record is saved in every case.
void UpdateNumGameItems(EGameItemType a_eItemType, int a_nNumItems, bool a_bIsReplace = false);

// Saves the record unless its file already holds it unchanged (a record that did not
// change since its last save is not written again); false (logged) when it cannot be
// written.
bool SaveUserInfo();
bool SaveGameInfo();
bool SaveBoardInfo();

} // namespace Func
