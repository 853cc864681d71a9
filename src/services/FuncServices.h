#pragma once
// The game's entry points to the services: rewarded advertisements, the leaderboard, and
// a helper of the event maps.
#include "foundation/EAdsType.h"
#include "services/CAdsManager.h"
#include "services/CGameCenterManager.h"
#include "services/CServicesLog.h"

#include <cstdint>
#include <string_view>

namespace Func {

// Appends the key with the value unless the map already holds the key.
void AddParamIfAbsent(STServiceParams& a_oParams, std::string_view a_oKey, const std::string& a_oValue);

// The one way to ask for a rewarded advertisement: with one ready it is shown, the reward
// callback gets the result and the close callback follows; otherwise only the close
// callback runs, at once. Callers treat a close without reward and nothing to show alike.
void ShowRewardAds(EAdsType a_eAdsType, CAdsManager::RewardCallback a_oCallback,
                   CAdsManager::CloseCallback a_oCloseCallback);

// Reports the score to the game's leaderboard.
void UpdateScore(std::int64_t a_nScore, CGameCenterManager::Callback a_oCallback = nullptr);

} // namespace Func
