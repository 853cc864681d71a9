/*
 * Collects what the service managers report in one process-wide object. Events and texts go into
 * bounded queues that discard their oldest entry when full, and ToJson turns the whole record into
 * a JSON object.
 */
#include "services/CServicesLog.h"

#include "engine/base/Log.h"
#include "services/KServicesDefine.h"

#include <algorithm>

namespace {
// Makes room before adding, so the list does not grow past the limit. The limit must be at least
// 1, because pop_front on an empty deque is undefined.
void PushBounded(std::deque<std::string>& a_oList, const std::string& a_oText) {
    if (a_oList.size() >= KDefine::U_MAX_NUM_SERVICE_TEXTS) a_oList.pop_front();
    a_oList.push_back(a_oText);
}
} // namespace

CServicesLog& CServicesLog::Instance() {
    static CServicesLog s_oLog;
    return s_oLog;
}

void CServicesLog::SetVerbose(bool a_bIsVerbose) {
    s_bIsVerbose = a_bIsVerbose;
}

void CServicesLog::AddEvent(std::string_view a_oService, std::string_view a_oName,
                            STServiceParams a_oParams) {
    // The text is built before the parameters are moved into the queue below. Two parameters print
    // as {id=7, score=3}; the doubled braces in the format are literal ones.
    if (s_bIsVerbose) {
        std::string params;
        for (const auto& [key, value] : a_oParams)
            params += fmt::format("{}{}={}", params.empty() ? "" : ", ", key, value);
        eng::Log::Info(fmt::format("service {}: {} {{{}}}", a_oService, a_oName, params));
    }
    if (m_oEvents.size() >= KDefine::U_MAX_NUM_SERVICE_EVENTS) {
        m_oEvents.pop_front();
        ++m_nNumDroppedEvents;
    }
    m_oEvents.push_back({std::string(a_oService), std::string(a_oName), std::move(a_oParams)});
}

void CServicesLog::AddShared(const std::string& a_oText) {
    PushBounded(m_oShared, a_oText);
}

void CServicesLog::AddOpenedURL(const std::string& a_oURL) {
    PushBounded(m_oOpenedURLs, a_oURL);
}

void CServicesLog::ReportScore(std::int64_t a_nScore) {
    // Reports of 120 and then 90 leave 120. The held score starts at 0, so a negative report does
    // not change it.
    m_nLeaderboardScore = std::max(m_nLeaderboardScore, a_nScore);
}

// Assigning a fresh object keeps references from Instance() valid. The verbose flag is static and
// therefore survives.
void CServicesLog::Reset() {
    *this = CServicesLog();
}

nlohmann::ordered_json CServicesLog::ToJson() const {
    auto events = nlohmann::ordered_json::array();
    for (const STServiceEvent& e : m_oEvents) {
        auto params = nlohmann::ordered_json::object();
        for (const auto& [key, value] : e.m_oParams)
            params[key] = value;
        events.push_back({{"service", e.m_oService}, {"name", e.m_oName}, {"params", params}});
    }
    nlohmann::ordered_json out;
    out["events"] = events;
    out["droppedEvents"] = m_nNumDroppedEvents;
    out["leaderboardScore"] = m_nLeaderboardScore;
    out["adsShown"] = m_nNumAdsShown;
    out["vibrations"] = m_nNumVibrations;
    out["shared"] = m_oShared;
    out["openedUrls"] = m_oOpenedURLs;
    return out;
}
