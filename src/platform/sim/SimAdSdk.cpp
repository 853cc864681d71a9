/*
 * Runs one rewarded advertisement at a time as a state machine. Loading and showing are timed by
 * m_clock, which Update counts down, and their outcomes queue in m_events until TakeEvents.
 * Nothing loads before Initialize.
 */
#include "platform/sim/SimAdSdk.h"

namespace sim {

void SimAdSdk::LoadRewardedAd(const std::string& adUnitId) {
    if (!m_isInitialized || m_state == State::Loading || m_state == State::Showing) return;
    // A ready advertisement of another unit is dropped for the new load.
    if (m_state == State::Ready && adUnitId == m_adUnitId) return;
    ++m_numLoads;
    m_adUnitId = adUnitId;
    m_state = State::Loading;
    m_clock = kLoadSeconds;
}

bool SimAdSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return m_state == State::Ready && adUnitId == m_adUnitId;
}

void SimAdSdk::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) return;
    ++m_numShows;
    m_state = State::Showing;
    m_clock = kShowSeconds;
}

void SimAdSdk::Update(float realDelta) {
    if (m_state != State::Loading && m_state != State::Showing) return;
    m_clock -= realDelta;
    // One call ends at most one phase; time left over is not carried on.
    if (m_clock > 0) return;
    if (m_state == State::Loading) {
        if (m_fill == AdFill::Empty) {
            m_state = State::Idle;
            m_events.push_back({eng::AdEvent::Kind::LoadFailed, m_adUnitId, kNoFillError, "", 0});
        } else {
            // Success raises no event; the caller asks IsRewardedAdReady.
            m_state = State::Ready;
        }
        return;
    }
    m_state = State::Idle;
    // The reward comes before Hidden, so it is known when the advertisement closes.
    if (m_fill == AdFill::Fill)
        m_events.push_back({eng::AdEvent::Kind::ReceivedReward, m_adUnitId, 0, "coins", 1});
    m_events.push_back({eng::AdEvent::Kind::Hidden, m_adUnitId, 0, "", 0});
}

void SimAdSdk::TakeEvents(std::vector<eng::AdEvent>& events) {
    events.insert(events.end(), m_events.begin(), m_events.end());
    m_events.clear();
}

} // namespace sim
