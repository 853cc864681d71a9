// The built-in player's look-ahead against the game itself: the shot it plays on a copy of
// the board scores what the same shot scores in the running game scene.
#include "app/bot/BotStrategy.h"
#include "game/popup/CCelebrationPopup.h"
#include "game/popup/CReadyPopup.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrova {
namespace {

// A chain in which blocks fall into the gaps merges leave while the chain goes on (a copy
// of the rules that settled each merge at once predicted 4032 here).
TEST(BotLookAheadTest, TheLookAheadScoresWhatTheGameScores) {
    const std::vector<std::vector<int>> rows = {
        {2048, 2, 2048, 512, 2048}, {256, 128, 512, 64, 1024}, {16, 64, 1024, 32, 128}, {4, 32, 256, 16, 4}};
    GameHarness harness("bot-look-ahead");
    CGameSceneManager* game = harness.OpenNewGame();
    ASSERT_TRUE(game);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t col = 0; col < rows[row].size(); ++col)
            GameHarness::PutBlock(game, int(col), int(row), static_cast<EBlockType>(rows[row][col]));
    const float x = Board::ColumnX(1);
    game->PlaceShot(EBlockType::BLOCK_TYPE_E, x, Board::RowY(6));
    const STBotShotOutcome predicted = SimulateBotShot(game->Board(), 1);
    EXPECT_EQ(predicted.m_nScore, 8128);
    EXPECT_EQ(predicted.m_nMerges, 7);

    const int before = game->Score();
    ASSERT_TRUE(game->AimAndRelease(x));
    // The chain's 512 opens the celebration; a player closes it and the ready popup after it.
    harness.StepUntil([game] {
        auto* celebration = Func::FindComponent<CCelebrationPopup>(KDefine::GS_OBJ_NAME_CELEBRATION_POPUP);
        if (celebration && celebration->IsShow && !celebration->IsClose) celebration->ClosePopup();
        auto* ready = Func::FindComponent<CReadyPopup>(KDefine::GS_OBJ_NAME_READY_POPUP);
        if (ready && ready->IsShow && !ready->IsClose) game->OnReceiveReadyPopupCallback(ready);
        return !celebration && !ready && game->GameState() == EGameState::PLAY && !game->Board().IsBusy();
    });
    EXPECT_EQ(game->Score() - before, predicted.m_nScore);
}

} // namespace
} // namespace kestrova
