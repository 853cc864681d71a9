// The game scene manager in-process: merges as the scene plays them (factors from the
// value table, chains and their sounds), saves (what a save in the middle of a merge
// holds, which records a save writes, a save that cannot be written), a scene opened before
// the application is set up, merges while quitting, the floating texts over the blocks.
#include "support/GameHarness.h"

#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/FuncFile.h"
#include "engine/base/Log.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "framework/sound/CSndManager.h"
#include "game/check/FuncBoardCheck.h"
#include "game/hud/CText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr EBlockType V(int a_nValue) {
    return static_cast<EBlockType>(a_nValue);
}

// Collects the errors logged while it lives.
class ErrorLog {
public:
    ErrorLog() {
        eng::Log::Subscribe("test", [this](std::string_view a_oText, std::string_view, eng::LogType a_eType) {
            if (a_eType == eng::LogType::Error) m_oText += std::string(a_oText) + "\n";
        });
    }
    ~ErrorLog() { eng::Log::Unsubscribe("test"); }
    const std::string& text() const { return m_oText; }

private:
    std::string m_oText;
};

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest()
        : m_oHarness(::testing::UnitTest::GetInstance()->current_test_info()->name()),
          m_pGame(m_oHarness.OpenNewGame()) {}

    int Put(int a_nCol, int a_nRow, int a_nValue, EBlockKinds a_eKinds = EBlockKinds::NORMAL) {
        return GameHarness::PutBlock(m_pGame, a_nCol, a_nRow, V(a_nValue), a_eKinds);
    }
    // Merges the block as a landing would and steps until the board is at rest.
    void MergeAndSettle(int a_nBlock) {
        m_pGame->MergeAsLanded(a_nBlock);
        m_oHarness.StepUntil([this] { return m_pGame->GameState() == EGameState::PLAY; }, 600);
        ASSERT_EQ(m_pGame->GameState(), EGameState::PLAY);
    }
    const STBoardBlock* At(int a_nCol, int a_nRow) const {
        return GameHarness::BlockAt(m_pGame, a_nCol, a_nRow);
    }

    GameHarness m_oHarness;
    CGameSceneManager* m_pGame;
};

TEST(GameGeometryTest, ColumnsAndFaces) {
    const struct {
        float x;
        int col;
    } columns[] = {{186.9f, 0}, {187, 1}, {-500, 0}, {5000, 4}, {421, 3}, {537.9f, 3}, {538, 4}};
    for (const auto& c : columns)
        EXPECT_EQ(Func::GetBlockBoardIndex({c.x, 0, 0}, KDefine::GS_DEF_TOTAL_WIDTH), c.col) << c.x;
    EXPECT_FLOAT_EQ(Func::GetBlockBoardPosY(-2), -175.5f);
    const struct {
        int value;
        EBlockKinds kind;
        const char* sprite;
    } faces[] = {
        {524288, EBlockKinds::NORMAL, "GS_Block_Max"}, {262144, EBlockKinds::NORMAL, "GS_Block_262144"},
        {1, EBlockKinds::NORMAL, "GS_Block_BG"},       {0, EBlockKinds::NORMAL, "GS_Block_BG"},
        {8, EBlockKinds::COIN, "GS_Block_Coin"},       {2, EBlockKinds::NORMAL, "GS_Block_2"}};
    for (const auto& f : faces)
        EXPECT_EQ(Func::GetBlockSpriteName(V(f.value), f.kind), f.sprite) << f.value;
}

// The HUD's boost B button, off for want of coins, answers a press: its price shakes and
// comes back, nothing is bought and the shot is not aimed.
TEST_F(GameSceneTest, TheBoostButtonPressedWithoutEnoughCoinsShakesItsPrice) {
    CUserInfoStorage::Instance()->UserInfo().SetNumCoins(0);
    m_pGame->UpdateUIState();
    m_oHarness.Step(); // the price's cover follows the button
    const eng::Button* coin = m_pGame->HudParts().m_oCoinBtn;
    ASSERT_TRUE(coin);
    ASSERT_FALSE(coin->interactable());
    eng::RectTransform* price = coin->gameObject()->Find("NumberText")->rectTransform();
    const eng::Vec2 home = price->anchoredPosition();
    // Pointer input comes in window coordinates, from the top left.
    const eng::Vec2 centre = eng::ScreenPointOf(coin->gameObject());
    const eng::Vec2 at{centre.x, 1280 - centre.y};
    eng::Input::PushPointerDown(at);
    m_oHarness.Step();
    eng::Input::PushPointerUp(at);
    float farthest = 0;
    for (int i = 0; i < 30; ++i) {
        m_oHarness.Step();
        farthest = std::max(farthest, std::abs(price->anchoredPosition().x - home.x));
    }
    EXPECT_GT(farthest, 5);
    EXPECT_EQ(price->anchoredPosition(), home);
    EXPECT_FALSE(CGameInfoStorage::Instance()->IsBuyBoostItemB);
    EXPECT_EQ(CUserInfoStorage::Instance()->UserInfo().NumCoins(), 0);
}

// Merges and chains: the merged value, the combo and its sounds in order.
TEST_F(GameSceneTest, ChainPlaysRisingComboSounds) {
    Put(0, 0, 16);
    Put(1, 0, 8);
    const int landed = Put(1, 1, 8);
    MergeAndSettle(landed);
    EXPECT_EQ(At(1, 0)->m_eValue, EBlockType::BLOCK_TYPE_E);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(m_pGame->Score(), 16 + 32);
    std::set<std::string> clips;
    CSndManager::Instance()->EnumerateFXSnds(
        [&](const std::string& a_oPath, CSnd*) { clips.insert(a_oPath); });
    EXPECT_TRUE(clips.count("Sounds/GameScene/GS_Combo_01"));
    EXPECT_TRUE(clips.count("Sounds/GameScene/GS_Combo_02"));
    EXPECT_FALSE(clips.count("Sounds/GameScene/GS_Combo_03"));
}

// Factors are table data: a bad one is logged and replaced; results stay block values.
TEST_F(GameSceneTest, MergeFactorsAreCheckedAndClamped) {
    CValueTable* values = CValueTable::Instance();
    values->RemoveInt("SCORE_MULTIPLY_VALUE_01");
    values->AddInt("SCORE_MULTIPLY_VALUE_01", 3);
    {
        ErrorLog errors;
        Put(0, 0, 8);
        MergeAndSettle(Put(1, 0, 8));
        EXPECT_EQ(At(1, 0)->m_eValue, EBlockType::BLOCK_TYPE_D);
        EXPECT_NE(errors.text().find("SCORE_MULTIPLY_VALUE_01"), std::string::npos) << errors.text();
    }
    values->RemoveInt("SCORE_MULTIPLY_VALUE_01");
    values->AddInt("SCORE_MULTIPLY_VALUE_01", 1 << 30);
    Put(3, 0, 1 << 26);
    MergeAndSettle(Put(4, 0, 1 << 26));
    EXPECT_EQ(At(4, 0)->m_eValue, EBlockType::BLOCK_TYPE_Z);
    EXPECT_EQ(m_pGame->Score(), INT_MAX) << "the score saturates";
}

// A save in the middle of a merge puts its blocks where they stood before the slide, the
// merging block among the falling ones (so the merge replays), each on a cell of its own.
TEST_F(GameSceneTest, SaveInTheMiddleOfAMergeHoldsTheCellsBeforeTheSlide) {
    Put(0, 0, 8);
    Put(0, 1, 4);
    m_pGame->MergeAsLanded(Put(1, 0, 8));
    m_oHarness.Step(12); // inside the slide
    m_pGame->SaveGameInfo();
    const CBoardInfo& board = CBoardInfoStorage::Instance()->BoardInfo();
    auto has = [](const std::vector<CBlockInfo>& a_oList, int a_nCol, int a_nRow, int a_nValue) {
        for (const CBlockInfo& info : a_oList) {
            if (info.Pos.x == Func::GetBlockBoardPosX(a_nCol, KDefine::GS_DEF_TOTAL_WIDTH) &&
                info.Pos.y == Func::GetBlockBoardPosY(a_nRow) && info.BlockType() == V(a_nValue))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(has(board.BlockInfoList, 0, 0, 8));
    EXPECT_TRUE(has(board.BlockInfoList, 0, 1, 4));
    EXPECT_TRUE(has(board.DropBlockInfoList, 1, 0, 8));
    EXPECT_EQ(board.BlockInfoList.size() + board.DropBlockInfoList.size(), 3u);
}

// A save writes only the records that changed: a file whose record is the same is left
// alone, unless the file no longer holds it (a write that failed, a file changed since).
TEST_F(GameSceneTest, SaveWritesOnlyTheRecordsThatChanged) {
    namespace fs = std::filesystem;
    const fs::path folder = m_oHarness.dataDir() / "Kestrova";
    const std::vector<std::string> files{"UserInfo.bytes", "GameInfo.bytes", "BoardInfo.bytes"};
    // Whole seconds: Windows keeps file times to 100 ns, and a finer time would not read back.
    const auto old =
        std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::hours(1));
    auto save = [&] {
        for (const std::string& file : files)
            fs::last_write_time(folder / file, old);
        m_pGame->SaveGameInfo();
        CSaveQueue::Instance().Flush();
        std::vector<std::string> written;
        for (const std::string& file : files)
            if (fs::last_write_time(folder / file) != old) written.push_back(file);
        return written;
    };
    using Files = std::vector<std::string>;
    Put(0, 0, 8);
    m_pGame->SaveGameInfo();
    CSaveQueue::Instance().Flush();
    EXPECT_EQ(save(), Files{}); // nothing changed
    Put(1, 0, 4);
    EXPECT_EQ(save(), Files{"BoardInfo.bytes"});
    const std::string user = Func::ReadString(folder / "UserInfo.bytes");
    std::ofstream(folder / "UserInfo.bytes") << "AAAA";
    EXPECT_EQ(save(), Files{"UserInfo.bytes"});
    EXPECT_EQ(Func::ReadString(folder / "UserInfo.bytes"), user);
}

TEST_F(GameSceneTest, SaveThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    // The save folder is a file: nothing can be written under it.
    const std::filesystem::path folder = m_oHarness.dataDir() / "Kestrova";
    CSaveQueue::Instance().Flush();
    std::filesystem::remove_all(folder);
    std::ofstream(folder.string()) << "not a folder";
    ErrorLog errors;
    Put(0, 0, 8);
    EXPECT_NO_THROW(MergeAndSettle(Put(1, 0, 8)));
    EXPECT_NO_THROW(m_pGame->SaveGameInfo());
    CSaveQueue::Instance().Flush();
    m_oHarness.Step(2); // late failures are logged on the main thread
    // The records' folder cannot be made: logged once for every save of that kind.
    const std::string text = errors.text();
    EXPECT_NE(text.find("a save failed"), std::string::npos) << text;
    EXPECT_EQ(text.find("a save failed"), text.rfind("a save failed")) << text;
    EXPECT_NE(text.find(folder.string()), std::string::npos) << text;
    EXPECT_EQ(At(1, 0)->m_eValue, EBlockType::BLOCK_TYPE_D);
    m_oHarness.Step(10);
    EXPECT_EQ(m_pGame->GameState(), EGameState::PLAY);
}

// A floating "+N" rises from the merged block's face: its canvas draws after the block.
TEST_F(GameSceneTest, FloatingTextDrawsOverTheBlocks) {
    const CBlock* block = m_pGame->BlockView(Put(2, 0, 8));
    ASSERT_NE(block, nullptr);
    CText* text = m_pGame->CreateScoreText(block->Pos(), 8);
    ASSERT_NE(text, nullptr);
    const eng::DrawOrder& order = eng::DrawOrder::Current(m_oHarness.engine());
    const eng::Graphic* label = text->m_oText.Get();
    const eng::Drawable* face = block->m_oBlockSprite.Get();
    int textItem = -1, faceItem = -1;
    for (std::size_t i = 0; i < order.items().size(); ++i) {
        const eng::DrawOrder::Item& item = order.items()[i];
        if (!item.isCanvas) {
            if (order.drawables()[item.index].drawable == face) faceItem = int(i);
            continue;
        }
        const eng::DrawOrder::CanvasEntry& canvas = order.canvases()[item.index];
        for (std::uint32_t g = 0; g < canvas.graphicCount; ++g)
            if (order.graphics()[canvas.firstGraphic + g] == label) textItem = int(i);
    }
    ASSERT_GE(faceItem, 0);
    EXPECT_GT(textItem, faceItem);
}

// The checks of --check-invariants see a block drawn away from where the board has it.
TEST_F(GameSceneTest, ABlockDrawnAwayFromItsPlaceIsReported) {
    const int block = Put(2, 0, 8);
    m_oHarness.Step();
    EXPECT_TRUE(Func::TakeBoardSnapshot(*m_pGame).m_oViewProblemList.empty());
    m_pGame->BlockView(block)->SetPos({10, 20, 0});
    const std::vector<std::string> problems = Func::TakeBoardSnapshot(*m_pGame).m_oViewProblemList;
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("drawn at (10, 20)"), std::string::npos) << problems[0];
}

// Tweens completed on the way out of the run start nothing: no score, no save.
TEST(GameSceneQuitTest, MergeCompletedByTheQuitAppliesNothing) {
    GameHarness harness("quit");
    CGameSceneManager* game = harness.OpenNewGame();
    ASSERT_TRUE(game);
    GameHarness::PutBlock(game, 0, 0, EBlockType::BLOCK_TYPE_C);
    const int landed = GameHarness::PutBlock(game, 1, 0, EBlockType::BLOCK_TYPE_C);
    game->MergeAsLanded(landed);
    harness.Step();
    // The quit hook of the engine's quit: it completes every running tween.
    game->OnApplicationQuit();
    harness.Step(30);
    EXPECT_EQ(game->Score(), 0);
    EXPECT_EQ(game->Board().Combo(), 0);
    EXPECT_EQ(game->Board().Block(landed)->m_eValue, EBlockType::BLOCK_TYPE_C);
}

TEST(GameSceneInitTest, SceneOpenedBeforeTheApplicationIsSetUpDoesNothing) {
    GameHarness harness("uninitialised");
    harness.Open(false);
    harness.Step(60);
    EXPECT_EQ(harness.Game(), nullptr);
    auto* manager = CSceneManager::GetSubSceneManager<CGameSceneManager>("02.GameScene");
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GameState(), EGameState::NONE);
    EXPECT_TRUE(manager->Board().BoardList().empty());
    EXPECT_LT(manager->Board().ShotBlock(), 0);
    manager->OnApplicationPause(true);
    EXPECT_FALSE(std::filesystem::exists(harness.dataDir() / "Kestrova" / "BoardInfo.bytes"));
}

} // namespace
