#pragma once
// The game's record helpers: coins and items of the user record, each change saved
// through game/records, whose saves (Func::Save*Record, which log a failure and let the
// game go on) come with this header.
#include "game/base/EGameItemType.h"
#include "game/records/FuncRecords.h"

namespace Func {

// The wallet becomes a_nNumCoins (a_bIsReplace) or grows by it (negative spends); it never
// goes below 0. The user record is saved.
void UpdateNumCoins(int a_nNumCoins, bool a_bIsReplace = false);
// The stock of the item becomes a_nNumItems or grows by it, never below 0; other types
// change nothing. The user record is saved in every case.
void UpdateNumGameItems(EGameItemType a_eItemType, int a_nNumItems, bool a_bIsReplace = false);

} // namespace Func
