#pragma once
// What the outside services received in this run, for tests, the state dump and
// --verbose: every event or call a service accepted, in order (the newest
// U_MAX_NUM_SERVICE_EVENTS are kept, the count of older ones dropped is remembered), the
// best score the leaderboard holds, the advertisements shown, the vibrations asked for,
// the texts shared and the addresses opened. A process-wide record, kept apart from the
// engine's objects so that it outlives scene loads; Reset starts it over. Main thread.
#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

using STServiceParams = std::vector<std::pair<std::string, std::string>>;

struct STServiceEvent {
    std::string m_oService;
    std::string m_oName;
    STServiceParams m_oParams;
};

class CServicesLog {
public:
    static CServicesLog& Instance();

    // With verbose on, each event is also written to the engine's info log.
    static void SetVerbose(bool a_bIsVerbose);

    void AddEvent(std::string_view a_oService, std::string_view a_oName, STServiceParams a_oParams = {});
    void AddShared(const std::string& a_oText);
    void AddOpenedURL(const std::string& a_oURL);
    void AddVibration() { ++m_nNumVibrations; }
    void AddAdsShown() { ++m_nNumAdsShown; }
    // Keeps the larger of the held score and this one.
    void ReportScore(std::int64_t a_nScore);
    void Reset();

    const std::deque<STServiceEvent>& Events() const { return m_oEvents; }
    std::size_t NumDroppedEvents() const { return m_nNumDroppedEvents; }
    std::int64_t LeaderboardScore() const { return m_nLeaderboardScore; }
    int NumAdsShown() const { return m_nNumAdsShown; }
    int NumVibrations() const { return m_nNumVibrations; }
    const std::deque<std::string>& Shared() const { return m_oShared; }
    const std::deque<std::string>& OpenedURLs() const { return m_oOpenedURLs; }

    // {"events": [{"service", "name", "params"}...], "droppedEvents", "leaderboardScore",
    //  "adsShown", "vibrations", "shared", "openedUrls"}
    nlohmann::ordered_json ToJson() const;

private:
    static inline bool s_bIsVerbose = false;
    std::deque<STServiceEvent> m_oEvents;
    std::size_t m_nNumDroppedEvents = 0;
    std::int64_t m_nLeaderboardScore = 0;
    int m_nNumAdsShown = 0;
    int m_nNumVibrations = 0;
    std::deque<std::string> m_oShared;
    std::deque<std::string> m_oOpenedURLs;
};
