#include "data/records/CGameHistory.h"

#include "engine/base/JsonStrict.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

namespace {
constexpr const char* KEY_BEST_BLOCK = "BestBlock";
constexpr const char* KEY_GAMES = "Games";
constexpr const char* KEY_SCORE = "Score";
} // namespace

std::optional<CGameHistory> CGameHistory::FromText(std::string_view a_oText, std::string& a_rError) {
    if (a_oText.size() > MAX_SIZE_TEXT) {
        a_rError = fmt::format("over {} bytes", MAX_SIZE_TEXT);
        return std::nullopt;
    }
    // Depth is bounded by the size; a non-object is refused before any field is read.
    const nlohmann::json o = nlohmann::json::parse(a_oText, nullptr, false);
    if (!o.is_object()) {
        a_rError = "not a JSON object";
        return std::nullopt;
    }
    CGameHistory history;
    if (!eng::json::ReadInt(o, KEY_BEST_BLOCK, 0, MAX_BLOCK, history.m_nBestBlock, a_rError))
        return std::nullopt;
    const auto games = o.find(KEY_GAMES);
    if (games == o.end() || !games->is_array() || games->size() > MAX_NUM_GAMES) {
        a_rError = fmt::format("no list \"{}\" of at most {} games", KEY_GAMES, MAX_NUM_GAMES);
        return std::nullopt;
    }
    for (const nlohmann::json& game : *games) {
        STGameHistoryEntry entry;
        if (!game.is_object()) {
            a_rError = fmt::format("a game of \"{}\" is not an object", KEY_GAMES);
            return std::nullopt;
        }
        if (!eng::json::ReadInt(game, KEY_SCORE, 0, INT_MAX, entry.m_nScore, a_rError) ||
            !eng::json::ReadInt(game, KEY_BEST_BLOCK, 0, MAX_BLOCK, entry.m_nBestBlock, a_rError))
            return std::nullopt;
        history.m_oGames.push_back(entry);
    }
    return history;
}

std::string CGameHistory::ToText() const {
    nlohmann::json games = nlohmann::json::array();
    for (const STGameHistoryEntry& game : m_oGames)
        games.push_back({{KEY_SCORE, game.m_nScore}, {KEY_BEST_BLOCK, game.m_nBestBlock}});
    return nlohmann::json{{KEY_BEST_BLOCK, m_nBestBlock}, {KEY_GAMES, games}}.dump() + "\n";
}

void CGameHistory::AddGame(int a_nScore, int a_nBestBlock) {
    const STGameHistoryEntry entry{std::max(a_nScore, 0), std::clamp(a_nBestBlock, 0, MAX_BLOCK)};
    m_oGames.insert(m_oGames.begin(), entry);
    if (m_oGames.size() > MAX_NUM_GAMES) m_oGames.resize(MAX_NUM_GAMES);
    m_nBestBlock = std::max(m_nBestBlock, entry.m_nBestBlock);
}
