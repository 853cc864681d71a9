/*
 * Carries a rewarded advertisement from loading through showing to the caller's callbacks. SDK
 * events are turned into posted handlers, which feed the two Handle methods. Those take the
 * waiting callback out of its map before calling it, so it runs at most once and may itself start
 * a new request. The close ends a request and starts the next load; a reward callback still
 * waiting at that point moves to a separate late map.
 */
#include "services/CAdsManager.h"

#include "engine/core/AdSdk.h"
#include "engine/core/Application.h"
#include "foundation/EAdsType.h"
#include "foundation/Func.h"
#include "framework/schedule/CScheduleManager.h"
#include "services/CServicesLog.h"
#include "services/KServicesDefine.h"

namespace {
eng::AdSdk* Sdk() {
    return eng::AdSdk::Current();
}
} // namespace

void CAdsManager::Awake() {
    CSingleton::Awake();
    // The SDK's events only post the matching main-thread callback.
    eng::Ref<CAdsManager> self(this);
    eng::AdSdk::SetEventHandler([self](const eng::AdEvent& a_stEvent) {
        std::string key;
        // The handler takes the manager as an argument instead of capturing it, so the Ref is
        // resolved when the posted callback runs, not when the SDK raises the event.
        std::function<void(CAdsManager*)> handler;
        switch (a_stEvent.kind) {
        case eng::AdEvent::Kind::LoadFailed:
            key = KDefine::U_KEY_ADS_M_APP_LOVIN_REWARD_ADS_LOAD_FAIL_CALLBACK;
            handler = [](CAdsManager* a_oManager) { a_oManager->OnRewardAdsLoadFail(); };
            break;
        case eng::AdEvent::Kind::Hidden:
            key = KDefine::U_KEY_ADS_M_APP_LOVIN_REWARD_ADS_CLOSE_CALLBACK;
            handler = [](CAdsManager* a_oManager) { a_oManager->OnRewardAdsClose(); };
            break;
        case eng::AdEvent::Kind::ReceivedReward:
            key = KDefine::U_KEY_ADS_M_APP_LOVIN_REWARD_ADS_RECEIVE_REWARD_CALLBACK;
            handler = [](CAdsManager* a_oManager) { a_oManager->OnRewardAdsReceiveReward(); };
            break;
        }
        CScheduleManager::PostCallback(key, [self, handler] {
            if (CAdsManager* manager = self.Get()) handler(manager);
        });
    });
}

void CAdsManager::OnDestroy() {
    // Detaches the handler installed in Awake, except during application shutdown, when the SDK is
    // left alone.
    if (!eng::Application::isQuitting()) eng::AdSdk::SetEventHandler(nullptr);
    CSingleton::OnDestroy();
}

// Gives an empty string when no unit is configured; IsLoadRewardAds and LoadRewardAds both take
// that as nothing to load or show.
std::string CAdsManager::RewardAdsID() const {
    const auto& ids = m_stParameters.m_stAppLovinParameters.m_oAdsIDList;
    auto it = ids.find(std::string(KDefine::U_KEY_ADS_M_REWARD_ADS_ID));
    return it == ids.end() ? std::string() : it->second;
}

void CAdsManager::Init(const STParameters& a_stParameters, InitCallback a_oCallback) {
    // Runs the set-up once, and only on a mobile platform with an SDK present. The callback below
    // runs in every case with the current state: a second call reports true without initialising
    // again, a desktop build reports false.
    if (!IsInit && Func::IsMobilePlatform() && Sdk()) {
        IsInit = true;
        m_stParameters = a_stParameters;
        Sdk()->SetSdkKey(a_stParameters.m_stAppLovinParameters.m_oSDKKey);
        Sdk()->Initialize();
        CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ADS, "Init",
                                          {{"SDKKey", a_stParameters.m_stAppLovinParameters.m_oSDKKey}});
    }
    if (a_oCallback) a_oCallback(this, IsInit);
}

bool CAdsManager::IsLoadRewardAds(EAdsType a_eAdsType) const {
    if (!IsInit || !IsEnableRewardAds || !Func::IsMobilePlatform() || a_eAdsType != EAdsType::APP_LOVIN)
        return false;
    const std::string unit = RewardAdsID();
    return !unit.empty() && Sdk() && Sdk()->IsRewardedAdReady(unit);
}

void CAdsManager::LoadRewardAds(EAdsType a_eAdsType) {
    // An advertisement that is already ready is not requested again, so callers need not check
    // first.
    if (!IsInit || !IsEnableRewardAds || a_eAdsType != EAdsType::APP_LOVIN || IsLoadRewardAds(a_eAdsType))
        return;
    const std::string unit = RewardAdsID();
    if (unit.empty() || !Sdk()) return;
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ADS, "LoadRewardedAd", {{"unit", unit}});
    Sdk()->LoadRewardedAd(unit);
}

void CAdsManager::ShowRewardAds(EAdsType a_eAdsType, RewardCallback a_oCallback,
                                CloseCallback a_oCloseCallback) {
    // Either map marks a request as open. After the reward has been paid its map is empty, but the
    // close callback still waits, so a new request is refused until the close arrives.
    const bool isPending =
        m_oRewardAdsCloseCallbackList.count(a_eAdsType) > 0 || m_oRewardAdsCallbackList.count(a_eAdsType) > 0;
    if (!isPending && IsInit && IsEnableRewardAds && IsLoadRewardAds(a_eAdsType)) {
        // Both callbacks are stored before ShowRewardedAd, so an event raised during that call
        // already finds them. They are moved only inside this branch, which leaves them intact for
        // the refusal below.
        m_oRewardAdsCallbackList.emplace(a_eAdsType, std::move(a_oCallback));
        m_oRewardAdsCloseCallbackList.emplace(a_eAdsType, std::move(a_oCloseCallback));
        // Gives up the reward callback left over from an earlier advertisement, so a reward event
        // during this one cannot reach the earlier caller.
        m_oLateRewardAdsCallbackList.erase(a_eAdsType);
        const std::string unit = RewardAdsID();
        CServicesLog& log = CServicesLog::Instance();
        log.AddEvent(KDefine::U_SERVICE_NAME_ADS, "ShowRewardedAd", {{"unit", unit}});
        log.AddAdsShown();
        Sdk()->ShowRewardedAd(unit);
        return;
    }
    if (a_oCallback) a_oCallback(this, STAdsRewardInfo{}, false);
    if (a_oCloseCallback) a_oCloseCallback(this);
}

// Looks first for the callback of the current advertisement and only then for a late one. A reward
// with neither waiting is ignored.
void CAdsManager::HandleRewardAdsResult(EAdsType a_eAdsType, const STAdsRewardInfo& a_stRewardInfo,
                                        bool a_bIsSuccess) {
    RewardCallback callback;
    if (auto it = m_oRewardAdsCallbackList.find(a_eAdsType); it != m_oRewardAdsCallbackList.end()) {
        callback = std::move(it->second);
        m_oRewardAdsCallbackList.erase(it);
    } else if (auto late = m_oLateRewardAdsCallbackList.find(a_eAdsType);
               late != m_oLateRewardAdsCallbackList.end()) {
        callback = std::move(late->second);
        m_oLateRewardAdsCallbackList.erase(late);
    }
    if (callback) callback(this, a_stRewardInfo, a_bIsSuccess);
}

// A close with no request open does nothing, so a repeated close event cannot call the caller
// twice.
void CAdsManager::HandleCloseRewardAdsResult(EAdsType a_eAdsType) {
    auto it = m_oRewardAdsCloseCallbackList.find(a_eAdsType);
    if (it == m_oRewardAdsCloseCallbackList.end()) return;
    CloseCallback callback = std::move(it->second);
    m_oRewardAdsCloseCallbackList.erase(it);
    // A reward the SDK raises after the close still reaches its caller, once.
    if (auto reward = m_oRewardAdsCallbackList.find(a_eAdsType); reward != m_oRewardAdsCallbackList.end()) {
        // If the reward came first, its map is already empty and nothing moves. If the close comes
        // first, the reward callback waits here: a following reward event finds it and pays it.
        // When no reward follows, the caller has heard only the close, and the entry stays until
        // the next advertisement is shown.
        m_oLateRewardAdsCallbackList[a_eAdsType] = std::move(reward->second);
        m_oRewardAdsCallbackList.erase(reward);
    }
    if (callback) callback(this);
}

void CAdsManager::OnRewardAdsLoadFail() {
    ++m_nRewardAdsLoadTryTimes;
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ADS, "LoadFailed",
                                      {{"tries", std::to_string(m_nRewardAdsLoadTryTimes)}});
    // Retries at once while the count is below the limit. With a limit of 3, the first and second
    // failures load again and the third does not. The count returns to 0 when an advertisement
    // closes.
    if (m_nRewardAdsLoadTryTimes < KDefine::U_MAX_TIMES_ADS_LOAD_TRY) LoadRewardAds(EAdsType::APP_LOVIN);
}

void CAdsManager::OnRewardAdsReceiveReward() {
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ADS, "Reward");
    // The reward info carries the unit's ID as its name and an empty value.
    HandleRewardAdsResult(EAdsType::APP_LOVIN, STAdsRewardInfo{RewardAdsID(), ""}, true);
}

void CAdsManager::OnRewardAdsClose() {
    m_nRewardAdsLoadTryTimes = 0;
    CServicesLog::Instance().AddEvent(KDefine::U_SERVICE_NAME_ADS, "Close");
    // The caller hears of the close before the next load is requested.
    HandleCloseRewardAdsResult(EAdsType::APP_LOVIN);
    LoadRewardAds(EAdsType::APP_LOVIN);
}
