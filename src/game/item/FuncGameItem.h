#pragma once
// What the game items ask of the rest of the game: their names in the analytics events,
// whether a rewarded advertisement is ready, and the overlay's coin counter.
#include "game/base/EGameItemType.h"

#include <string>

namespace Func {

// "ItemA" or "ItemB"; empty for any other type.
std::string GetGameItemName(EGameItemType a_eItemType);
// A rewarded advertisement is loaded and may be shown.
bool IsLoadGameRewardAds();
// Shows or hides the overlay's coin counter (when the overlay is loaded).
void SetEnableTopStateUI(bool a_bIsEnable);

} // namespace Func
