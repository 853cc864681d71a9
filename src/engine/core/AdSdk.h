#pragma once
// A rewarded-video advertising SDK of a phone build. The app installs one when the
// platform has it (the simulated phone); with none there are no advertisements. The SDK
// raises its events on any thread; they are collected and handed to the event handler on
// the main thread at the start of a frame by AdSdkSystem, which also gives the SDK the
// frame's real time (a simulated SDK keeps its clock with it).
#include "engine/core/Engine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AdEvent {
    enum class Kind { LoadFailed, Hidden, ReceivedReward };
    Kind kind = Kind::LoadFailed;
    std::string adUnitId;
    int errorCode = 0;       // LoadFailed
    std::string rewardLabel; // ReceivedReward
    int rewardAmount = 0;    // ReceivedReward
};

class AdSdk {
public:
    using EventHandler = std::function<void(const AdEvent&)>;

    virtual ~AdSdk() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    // Starts loading a rewarded advertisement for the unit; never raises an event inside
    // the call.
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    // False until a load has finished, and again once the loaded one is shown.
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    // Advances the SDK's own clock by real seconds (called once a frame).
    virtual void Update(float /*realDelta*/) {}
    // Moves the events raised since the last call into events, oldest first.
    virtual void TakeEvents(std::vector<AdEvent>& events) = 0;

    static AdSdk* Current() { return s_current.get(); }
    static void Install(std::unique_ptr<AdSdk> sdk) { s_current = std::move(sdk); }
    // The receiver of every event; events that arrive while none is set are dropped.
    static void SetEventHandler(EventHandler handler) { s_handler = std::move(handler); }

    static void DeliverEvents(float realDelta) {
        if (!s_current) return;
        s_current->Update(realDelta);
        std::vector<AdEvent> pending;
        s_current->TakeEvents(pending);
        for (const auto& event : pending) {
            if (s_handler) s_handler(event);
        }
    }

private:
    static inline std::unique_ptr<AdSdk> s_current;
    static inline EventHandler s_handler;
};

// Delivers the SDK's events at the start of every frame, with the input.
class AdSdkSystem : public EngineSystem {
public:
    void PreUpdate() override;
};

} // namespace eng
