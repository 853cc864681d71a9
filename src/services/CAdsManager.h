#pragma once
// Rewarded advertisements over the platform's advertising SDK: initialises it once, keeps
// one advertisement loaded, shows it on request and hands the reward and the close back
// to the caller on the main thread (the SDK's events are posted to the scheduler under
// fixed keys). Without an SDK (the desktop) nothing is ever ready and every request fails
// at once. At most one reward and one close callback wait per ad type: a request made
// while one is pending is answered at once with no reward and a close, so no caller
// waits for ever; a reward that arrives just after its close is still paid.
#include "framework/base/CSingleton.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/EAdsType.h"

struct STAdsRewardInfo {
    std::string m_oName;
    std::string m_oValue;
};

class CAdsManager : public CSingleton<CAdsManager> {
public:
    using InitCallback = std::function<void(CAdsManager*, bool)>;
    using RewardCallback = std::function<void(CAdsManager*, const STAdsRewardInfo&, bool)>;
    using CloseCallback = std::function<void(CAdsManager*)>;

    struct STAppLovinParameters {
        std::string m_oSDKKey;
        std::map<std::string, std::string> m_oAdsIDList; // "AdsMRewardAdsID" -> unit
    };
    struct STParameters {
        std::vector<std::string> m_oTestDeviceIDList;
        STAppLovinParameters m_stAppLovinParameters;
    };

    bool IsInit = false;
    bool IsEnableRewardAds = true;
    // Native (banner) advertisements; the game switches them off.
    bool IsEnableNativeAds = true;

    void Init(const STParameters& a_stParameters, InitCallback a_oCallback = nullptr);
    // Initialised, allowed, on a phone, a unit configured and an advertisement ready.
    bool IsLoadRewardAds(EAdsType a_eAdsType) const;
    // Initialised, allowed and nothing ready: asks the SDK to load one.
    void LoadRewardAds(EAdsType a_eAdsType);
    // Shows the ready advertisement and keeps the callbacks; with nothing to show, or
    // while another request is pending, the reward callback gets false and the close
    // callback runs, at once.
    void ShowRewardAds(EAdsType a_eAdsType, RewardCallback a_oCallback, CloseCallback a_oCloseCallback);
    void HandleRewardAdsResult(EAdsType a_eAdsType, const STAdsRewardInfo& a_stRewardInfo, bool a_bIsSuccess);
    void HandleCloseRewardAdsResult(EAdsType a_eAdsType);

    int RewardAdsLoadTryTimes() const { return m_nRewardAdsLoadTryTimes; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::string RewardAdsID() const;
    void OnRewardAdsLoadFail();
    void OnRewardAdsClose();
    void OnRewardAdsReceiveReward();

    STParameters m_stParameters;
    int m_nRewardAdsLoadTryTimes = 0;
    std::map<EAdsType, RewardCallback> m_oRewardAdsCallbackList;
    std::map<EAdsType, CloseCallback> m_oRewardAdsCloseCallbackList;
    // The reward callback of the last advertisement closed before its reward came.
    std::map<EAdsType, RewardCallback> m_oLateRewardAdsCallbackList;
};
