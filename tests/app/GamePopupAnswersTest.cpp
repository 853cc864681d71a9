// The game scene manager's answers to its popups, on the game scene run in-process.
#include "support/GameHarness.h"

#include "data/storage/CUserInfoStorage.h"
#include "framework/scene/FuncScene.h"

#include <gtest/gtest.h>

namespace {

// An object marked for destruction can still be found for a while, so it is left out of the count.
int CountObjs(std::string_view a_oName) {
    int count = 0;
    for (eng::GameObject* object : Func::FindObjs(a_oName))
        count += object->IsBeingDestroyed() ? 0 : 1;
    return count;
}

TEST(GamePopupAnswersTest, GameOverOpensOnceAndPaysOnce) {
    GameHarness harness("popup-answers-over");
    CGameSceneManager* game = harness.OpenNewGame();
    ASSERT_TRUE(game);
    // Two 128s merge into a 256 for 256 points; the game over pays their bonus (one coin a
    // 200 points) once.
    GameHarness::PutBlock(game, 0, 0, EBlockType::BLOCK_TYPE_G);
    game->MergeAsLanded(GameHarness::PutBlock(game, 1, 0, EBlockType::BLOCK_TYPE_G));
    harness.StepUntil([game] { return game->Score() > 0; }, 60);
    CUserInfoStorage::Instance()->UserInfo().SetNumCoins(0);
    game->ShowGameOverPopup();
    game->ShowGameOverPopup();
    harness.Step(30);
    game->ShowGameOverPopup();
    harness.Step(30);
    EXPECT_EQ(game->GameState(), EGameState::FINISH);
    EXPECT_EQ(CountObjs(KDefine::GS_OBJ_NAME_GAME_OVER_POPUP), 1);
    EXPECT_EQ(CUserInfoStorage::Instance()->UserInfo().NumCoins(), 1);
    // Nothing to pause once the game is over.
    game->ShowPausePopup();
    game->OnTouchPauseMenuBtn();
    harness.Step(2);
    EXPECT_EQ(CountObjs(KDefine::GS_OBJ_NAME_PAUSE_POPUP), 0);
    EXPECT_EQ(CountObjs(KDefine::GS_OBJ_NAME_PAUSE_MENU_POPUP), 0);
}

TEST(GamePopupAnswersTest, PlayResumesAsMergeWhileABlockStillFalls) {
    GameHarness harness("popup-answers-resume");
    CGameSceneManager* game = harness.OpenNewGame();
    ASSERT_TRUE(game);
    game->SetGameState(EGameState::PAUSE);
    game->DropBlock(GameHarness::PutBlock(game, 4, 3, EBlockType::BLOCK_TYPE_D));
    game->OnReceiveReadyPopupCallback(nullptr);
    EXPECT_EQ(game->GameState(), EGameState::MERGE);
}

TEST(GamePopupAnswersTest, AContinueAnsweredWhileQuittingStartsNoRemoval) {
    GameHarness harness("popup-answers-quit");
    CGameSceneManager* game = harness.OpenNewGame();
    ASSERT_TRUE(game);
    for (int row = 0; row < 6; ++row)
        GameHarness::PutBlock(game, 0, row, row % 2 ? EBlockType::BLOCK_TYPE_B : EBlockType::BLOCK_TYPE_C);
    game->SetGameState(EGameState::PAUSE);
    game->OnReceiveRetryPopupCallback(nullptr, ERetryPopupCallbackType::COIN);
    CSceneManager::IsAppQuit = true;
    harness.Step(60);
    EXPECT_EQ(game->RetryTimes(), 0);
    EXPECT_GT(game->Board().BoardHeight(), 600.0f); // rows 3 to 5 are still there
    CSceneManager::IsAppQuit = false;
}

} // namespace
