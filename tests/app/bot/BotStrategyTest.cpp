#include "app/bot/BotStrategy.h"
#include "game/board/CBoardModel.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

// A board in play from columns of values listed from the base up (kBotCoin: the coin
// block), the shot of a_nShotValue waiting a_fShotRow rows up over column a_nShotCol.
CBoardModel MakeModel(const std::vector<std::vector<int>>& a_oCols, int a_nShotCol, int a_nShotValue,
                      float a_fShotRow = 6.5f) {
    CBoardModel model;
    model.SetupFloor(KDefine::GS_DEF_NUM_BOARD_BLOCKS_ON_COL);
    for (std::size_t col = 0; col < a_oCols.size(); ++col)
        for (std::size_t row = 0; row < a_oCols[col].size(); ++row)
            model.Place(int(col), int(row), static_cast<EBlockType>(a_oCols[col][row]),
                        a_oCols[col][row] == kBotCoin ? EBlockKinds::COIN : EBlockKinds::NORMAL);
    model.SetLaunchPos([](float a_fPosX) { return STBoardVec{a_fPosX, 1e5f, 0}; });
    model.SetupShots(false);
    model.PlaceShot(static_cast<EBlockType>(a_nShotValue),
                    {Board::ColumnX(a_nShotCol), Board::RowY(0) + a_fShotRow * KDefine::GS_PITCH_BLOCK, 0});
    model.SetState(EGameState::PLAY);
    model.TakeEvents();
    return model;
}

struct STGame {
    CBoardModel m_oModel;
    STBotBoard m_stBoard;
};

STGame MakeGame(const std::vector<std::vector<int>>& a_oCols, int a_nShotCol, int a_nShotValue,
                float a_fShotRow = 6.5f) {
    STGame game{MakeModel(a_oCols, a_nShotCol, a_nShotValue, a_fShotRow), {}};
    game.m_stBoard = ReadBotBoard(game.m_oModel);
    return game;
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
        const STBotShotOutcome o = SimulateBotShot(MakeModel(c.m_oCols, c.m_nCol, c.m_nValue), c.m_nCol);
        EXPECT_EQ(o.m_nScore, c.m_nScore);
        EXPECT_EQ(o.m_nMerges, c.m_nMerges);
        EXPECT_EQ(o.m_bIsOverflow, c.m_bIsOverflow);
    }
}

TEST(BotStrategyTest, GreedyMergesElseKeepsTheOrderElseGoesLow) {
    std::mt19937 random(1);
    auto choose = [&](const STGame& a_rGame) {
        return ChooseBotColumn(EBotStrategy::GREEDY, a_rGame.m_stBoard, a_rGame.m_oModel, random);
    };
    EXPECT_EQ(choose(MakeGame({{4, 8}, {16}, {2}, {32, 64}, {}}, 0, 2)), 2);  // the merge
    EXPECT_EQ(choose(MakeGame({{4}, {16}, {2}, {32, 64}, {4}}, 0, 8)), 1);    // on a higher value
    EXPECT_EQ(choose(MakeGame({{2, 4}, {2}, {4, 2}, {2, 4}, {2}}, 0, 8)), 1); // lowest
    // A chain beats a single merge.
    EXPECT_EQ(choose(MakeGame({{2}, {}, {}, {8}, {16}}, 0, 8)), 3);
}

TEST(BotStrategyTest, AimsOnlyWhereTheSidewaysPathIsFree) {
    // Column 2 stands four high (its top block in row 3); a shot in column 0 less than a
    // row above that cannot pass it.
    const STGame lowGame = MakeGame({{}, {}, {2, 4, 8, 16}, {}, {}}, 0, 2, 3.8f);
    const STBotBoard& low = lowGame.m_stBoard;
    EXPECT_TRUE(low.IsReachable(0));
    EXPECT_TRUE(low.IsReachable(1));
    EXPECT_FALSE(low.IsReachable(2));
    EXPECT_FALSE(low.IsReachable(4));
    EXPECT_TRUE(MakeGame({{}, {}, {2, 4, 8, 16}, {}, {}}, 0, 2, 5.5f).m_stBoard.IsReachable(4));
    // Every strategy keeps to the reachable columns.
    std::mt19937 random(3);
    for (int i = 0; i < 50; ++i)
        EXPECT_LT(ChooseBotColumn(EBotStrategy::RANDOM, low, lowGame.m_oModel, random), 2);
    const STGame blocked = MakeGame({{}, {}, {2, 4, 8, 2}, {2}, {}}, 0, 2, 3.8f);
    EXPECT_LT(ChooseBotColumn(EBotStrategy::GREEDY, blocked.m_stBoard, blocked.m_oModel, random), 2);
}

} // namespace
} // namespace kestrova
