// The game history's text: what is read back, what is refused and why, and how a game
// joins the list.
#include "data/records/CGameHistory.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CGameHistoryTest, ItsOwnTextReadsBackTheSame) {
    CGameHistory history;
    history.AddGame(120, 64);
    history.AddGame(INT_MAX, CGameHistory::MAX_BLOCK);
    std::string error;
    const auto read = CGameHistory::FromText(history.ToText(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, history);
    EXPECT_EQ(read->BestBlock(), CGameHistory::MAX_BLOCK);
}

TEST(CGameHistoryTest, KeepsTheTenNewestGamesAndTheBestBlockEver) {
    CGameHistory history;
    for (int i = 1; i <= 12; ++i)
        history.AddGame(i * 100, i == 2 ? 4096 : 8);
    history.AddGame(-5, -1); // no score, no block: counted as none
    ASSERT_EQ(history.Games().size(), CGameHistory::MAX_NUM_GAMES);
    EXPECT_EQ(history.Games().front(), (STGameHistoryEntry{0, 0}));
    EXPECT_EQ(history.Games()[1], (STGameHistoryEntry{1200, 8}));
    EXPECT_EQ(history.Games().back(), (STGameHistoryEntry{400, 8}));
    EXPECT_EQ(history.BestBlock(), 4096); // from a game no longer listed
}

TEST(CGameHistoryTest, RefusesTextsItDidNotWriteAndSaysWhy) {
    const std::string eleven = [] {
        std::string games;
        for (int i = 0; i < 11; ++i)
            games += std::string(i ? "," : "") + R"({"Score":1,"BestBlock":2})";
        return R"({"BestBlock":2,"Games":[)" + games + "]}";
    }();
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"BestBlock": 8, "Games": [)", "not a JSON object"},
        {R"({"Games": []})", "no whole number \"BestBlock\""},
        {R"({"BestBlock": 8.5, "Games": []})", "no whole number \"BestBlock\""},
        {R"({"BestBlock": -2, "Games": []})", "\"BestBlock\" -2 is not in 0..1073741824"},
        {R"({"BestBlock": 2147483648, "Games": []})", "\"BestBlock\" 2147483648 is not in 0..1073741824"},
        {R"({"BestBlock": 8})", "no list \"Games\" of at most 10 games"},
        {R"({"BestBlock": 8, "Games": {}})", "no list \"Games\" of at most 10 games"},
        {eleven, "no list \"Games\" of at most 10 games"},
        {R"({"BestBlock": 8, "Games": [7]})", "a game of \"Games\" is not an object"},
        {R"({"BestBlock": 8, "Games": [{"BestBlock": 8}]})", "no whole number \"Score\""},
        {R"({"BestBlock": 8, "Games": [{"Score": 1e30, "BestBlock": 8}]})", "no whole number \"Score\""},
        {R"({"BestBlock": 8, "Games": [{"Score": 3000000000, "BestBlock": 8}]})",
         "\"Score\" 3000000000 is not in 0..2147483647"},
        {std::string(CGameHistory::MAX_SIZE_TEXT + 1, ' '), "over 4096 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string error;
        EXPECT_FALSE(CGameHistory::FromText(c.text, error));
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
