// The title on a bare scene: what its arrival does with the saved game.
#include "scenes/title/CTitleSceneManager.h"
#include "data/DataTestUtil.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "framework/SceneFixture.h"

#include <climits>

namespace {

class CTitleSceneManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        eng::Application::SetPersistentDataPath(m_oDataDir.Path().string());
        eng::ComponentFactory::Register<CTitleSceneManager>("CTitleSceneManager");
        std::string title = SceneJson("01.TitleScene");
        title.replace(title.find("TestSceneManager"), std::string("TestSceneManager").size(),
                      "CTitleSceneManager");
        m_oEngine.RegisterSceneData("01.TitleScene", title);
        RegisterScene("20.TopStateScene");
        CSceneManager::IsInit = true;
    }
    void TearDown() override {
        CSaveQueue::Instance().Flush(); // before the folder goes
        eng::Application::SetPersistentDataPath("");
    }

    TempDir m_oDataDir;
};

// Coming back to the title drops the saved game, the blocks that were falling included,
// so the next start offers nothing to resume.
TEST_F(CTitleSceneManagerTest, ALaterVisitClearsBothBlockListsOfTheSavedGame) {
    CGameInfoStorage::Instance()->IsFirstStart = false;
    CBoardInfo& board = CBoardInfoStorage::Instance()->BoardInfo();
    CBlockInfo falling;
    falling.SetBlockType(EBlockType::BLOCK_TYPE_C);
    falling.SetBlockKinds(EBlockKinds::NORMAL);
    board.DropBlockInfoList.push_back(falling);
    ASSERT_TRUE(board.HasSavedGame());

    m_oEngine.LoadSceneNow("01.TitleScene");
    Step();
    EXPECT_FALSE(board.HasSavedGame());
    CBoardInfoStorage::Instance()->Reset();
    CSaveQueue::Instance().Flush();
    CBoardInfoStorage::Instance()->LoadBoardInfo(KAppDefine::G_DATA_PATH_BOARD_INFO());
    EXPECT_FALSE(CBoardInfoStorage::Instance()->BoardInfo().HasSavedGame());
}

// The run count stops at the largest int rather than wrapping below zero.
TEST_F(CTitleSceneManagerTest, TheFirstVisitCountsTheRunUpToTheLargestCount) {
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    for (int before : {0, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(before);
        CGameInfoStorage::Instance()->IsFirstStart = true;
        user.SetSumSessions(before);
        m_oEngine.LoadSceneNow("01.TitleScene");
        Step();
        EXPECT_EQ(user.SumSessions(), before == INT_MAX ? INT_MAX : before + 1);
    }
}

} // namespace
