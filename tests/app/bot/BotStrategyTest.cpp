#include "app/bot/BotStrategy.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

const std::array<int, 3> kMultiply{2, 4, 8};

// A board from columns of values listed from the base up; the shot above column a_nShotCol.
STBotBoard MakeBoard(const std::vector<std::vector<int>>& a_oCols, int a_nShotCol, int a_nShotValue,
                     float a_fShotRow = 7) {
    STBotBoard board;
    for (std::size_t col = 0; col < a_oCols.size(); ++col)
        for (std::size_t row = 0; row < a_oCols[col].size(); ++row)
            board.m_oCells[col][row] = a_oCols[col][row];
    board.m_nShotCol = a_nShotCol;
    board.m_nShotValue = a_nShotValue;
    board.m_fShotRow = a_fShotRow;
    return board;
}

TEST(BotStrategyTest, SimulatesMergesChainsAndOverflow) {
    struct STCase {
        const char* m_pName;
        std::vector<std::vector<int>> m_oCols;
        int m_nCol, m_nValue;
        long long m_nScore;
        int m_nMerges;
        bool m_bIsOverflow;
    };
    const STCase cases[] = {
        {"no neighbour", {{4}, {}, {}, {}, {}}, 0, 2, 0, 0, false},
        {"one below", {{2}, {}, {}, {}, {}}, 0, 2, 4, 1, false},
        // 4 lands on 4, makes 8 in the base cell, which meets the 8 beside it: 8 + 16.
        {"chain", {{4}, {8}, {}, {}, {}}, 0, 4, 8 + 16, 2, false},
        // Left, right and below equal: three neighbours at once.
        {"three at once", {{4, 2}, {2}, {4, 2}, {}, {}}, 1, 2, 16, 1, false},
        // 2 + 2 (left) make 4 beside the 16, which falls into the gap; 4 + 4 below make 8,
        // which meets the 8 on its left (16); that one meets the fallen 16 (32).
        {"fall and chain", {{8, 2, 16}, {4}, {}, {}, {}}, 1, 2, 4 + 8 + 16 + 32, 4, false},
        // The coin block does not stop the shot: it lands on the 2 beneath and merges.
        {"through the coin", {{2, kBotCoin}, {}, {}, {}, {}}, 0, 2, 4, 1, false},
        {"top row", {{2, 4, 2, 4, 2}, {}, {}, {}, {}}, 0, 8, 0, 0, true},
        {"full column", {{2, 4, 2, 4, 2, 4}, {}, {}, {}, {}}, 0, 8, 0, 0, true},
    };
    for (const STCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        const STBotShotOutcome o =
            SimulateBotShot(MakeBoard(c.m_oCols, c.m_nCol, c.m_nValue), c.m_nCol, c.m_nValue, kMultiply);
        EXPECT_EQ(o.m_nScore, c.m_nScore);
        EXPECT_EQ(o.m_nMerges, c.m_nMerges);
        EXPECT_EQ(o.m_bIsOverflow, c.m_bIsOverflow);
    }
}

TEST(BotStrategyTest, GreedyMergesElseKeepsTheOrderElseGoesLow) {
    std::mt19937 random(1);
    auto choose = [&](const STBotBoard& a_rBoard) {
        return ChooseBotColumn(EBotStrategy::GREEDY, a_rBoard, kMultiply, random);
    };
    EXPECT_EQ(choose(MakeBoard({{4, 8}, {16}, {2}, {32, 64}, {}}, 0, 2)), 2);  // the merge
    EXPECT_EQ(choose(MakeBoard({{4}, {16}, {2}, {32, 64}, {4}}, 0, 8)), 1);    // on a higher value
    EXPECT_EQ(choose(MakeBoard({{2, 4}, {2}, {4, 2}, {2, 4}, {2}}, 0, 8)), 1); // lowest
    // A chain beats a single merge.
    EXPECT_EQ(choose(MakeBoard({{2}, {}, {}, {8}, {16}}, 0, 8)), 3);
}

TEST(BotStrategyTest, AimsOnlyWhereTheSidewaysPathIsFree) {
    // Column 2 stands four high (its top block in row 3); a shot in column 0 less than a
    // row above that cannot pass it.
    const STBotBoard low = MakeBoard({{}, {}, {2, 4, 8, 16}, {}, {}}, 0, 2, 3.8f);
    EXPECT_TRUE(low.IsReachable(0));
    EXPECT_TRUE(low.IsReachable(1));
    EXPECT_FALSE(low.IsReachable(2));
    EXPECT_FALSE(low.IsReachable(4));
    const STBotBoard high = MakeBoard({{}, {}, {2, 4, 8, 16}, {}, {}}, 0, 2, 5.5f);
    EXPECT_TRUE(high.IsReachable(4));
    // Every strategy keeps to the reachable columns.
    std::mt19937 random(3);
    for (int i = 0; i < 50; ++i)
        EXPECT_LT(ChooseBotColumn(EBotStrategy::RANDOM, low, kMultiply, random), 2);
    EXPECT_LT(ChooseBotColumn(EBotStrategy::GREEDY, MakeBoard({{}, {}, {2, 4, 8, 2}, {2}, {}}, 0, 2, 3.8f),
                              kMultiply, random),
              2);
}

} // namespace
} // namespace kestrova
