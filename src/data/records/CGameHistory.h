#pragma once
// The game history: the best block ever made and the last games played (score and best
// block of each, newest first), kept in GameHistory.json beside the records but not one of
// them. Its text is a small JSON object; a text over the size bound, not JSON, or with a
// field missing or out of range is refused whole with a reason.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct STGameHistoryEntry {
    int m_nScore = 0;
    int m_nBestBlock = 0;
    bool operator==(const STGameHistoryEntry&) const = default;
};

class CGameHistory {
public:
    static constexpr std::size_t MAX_NUM_GAMES = 10;
    static constexpr std::size_t MAX_SIZE_TEXT = 4096;
    // The largest block value kept (the board's values are powers of two far below it).
    static constexpr int MAX_BLOCK = 1 << 30;

    // The history in the text, or none with the reason in a_rError.
    static std::optional<CGameHistory> FromText(std::string_view a_oText, std::string& a_rError);
    std::string ToText() const;

    // Puts the game first, drops the oldest beyond MAX_NUM_GAMES and raises the best block.
    // Negative values count as 0, blocks above MAX_BLOCK as MAX_BLOCK.
    void AddGame(int a_nScore, int a_nBestBlock);

    int BestBlock() const { return m_nBestBlock; }
    const std::vector<STGameHistoryEntry>& Games() const { return m_oGames; }

    bool operator==(const CGameHistory&) const = default;

private:
    int m_nBestBlock = 0;
    std::vector<STGameHistoryEntry> m_oGames;
};
