/*
 * Thin helpers over the advertisement and leaderboard managers, plus a list helper that keeps the
 * first value given for a key.
 */
#include "services/FuncServices.h"

#include "services/KServicesDefine.h"

#include <algorithm>

void Func::AddParamIfAbsent(STServiceParams& a_oParams, std::string_view a_oKey,
                            const std::string& a_oValue) {
    // An entry whose value is empty still counts as present and keeps that value.
    const bool isPresent = std::any_of(a_oParams.begin(), a_oParams.end(),
                                       [&](const auto& a_oEntry) { return a_oEntry.first == a_oKey; });
    if (!isPresent) a_oParams.emplace_back(std::string(a_oKey), a_oValue);
}

void Func::ShowRewardAds(EAdsType a_eAdsType, CAdsManager::RewardCallback a_oCallback,
                         CAdsManager::CloseCallback a_oCloseCallback) {
    CAdsManager* manager = CAdsManager::Instance();
    if (manager->IsLoadRewardAds(a_eAdsType)) {
        // The wrapper gives the manager a close callback that can be called even when the caller
        // passed an empty one.
        manager->ShowRewardAds(a_eAdsType, std::move(a_oCallback),
                               [close = std::move(a_oCloseCallback)](CAdsManager* a_oManager) {
                                   if (close) close(a_oManager);
                               });
    } else if (a_oCloseCallback) {
        // The close runs before this function returns, and the reward callback is dropped
        // uncalled.
        a_oCloseCallback(manager);
    }
}

void Func::UpdateScore(std::int64_t a_nScore, CGameCenterManager::Callback a_oCallback) {
    CGameCenterManager::Instance()->UpdateScore(std::string(KDefine::GC_ID_LEADERBOARD), a_nScore,
                                                std::move(a_oCallback));
}
