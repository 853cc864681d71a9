#pragma once
// A simulated phone's rewarded-video SDK (--ads fill|empty|noreward). With fill, a load
// finishes after half a second of real time and a shown advertisement plays for about a
// second, then pays its reward and closes; with empty, every load fails (no fill); with
// noreward, the advertisement closes without paying. Events are raised from Update, as
// a real SDK would raise them from its own thread, and delivered between frames.
#include "engine/core/AdSdk.h"

#include <string>
#include <vector>

namespace sim {

enum class AdFill { Fill, Empty, NoReward };

class SimAdSdk : public eng::AdSdk {
public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kShowSeconds = 1.0f;
    static constexpr int kNoFillError = 204;

    explicit SimAdSdk(AdFill fill) : m_fill(fill) {}

    void SetSdkKey(const std::string& key) override { m_sdkKey = key; }
    void Initialize() override { m_isInitialized = true; }
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void Update(float realDelta) override;
    void TakeEvents(std::vector<eng::AdEvent>& events) override;

    const std::string& sdkKey() const { return m_sdkKey; }
    bool isInitialized() const { return m_isInitialized; }
    int numLoads() const { return m_numLoads; }
    int numShows() const { return m_numShows; }

private:
    enum class State { Idle, Loading, Ready, Showing };

    AdFill m_fill;
    std::string m_sdkKey;
    bool m_isInitialized = false;
    State m_state = State::Idle;
    std::string m_adUnitId;
    float m_clock = 0; // seconds left of the running load or show
    int m_numLoads = 0;
    int m_numShows = 0;
    std::vector<eng::AdEvent> m_events;
};

} // namespace sim
