/*
 * Feeds hand-made frame snapshots to the checker and inspects the problems it returns as text. The
 * checker remembers earlier frames, such as the last scenes, the number of games and a reference
 * object count, so the order of the Check calls is the scenario itself. Each test therefore starts
 * with its own checker, and Frame fills in just the scenes and the game ID, leaving the rest at
 * defaults that raise no problem.
 */
#include "game/check/CInvariantChecker.h"

#include <gtest/gtest.h>

namespace {

// Both lists end in the same scene, so it is the first entry that tells title from game.
const std::vector<std::string> kTitle = {"01.TitleScene", "20.TopStateScene"};
const std::vector<std::string> kGame = {"02.GameScene", "20.TopStateScene"};

// A game ID of 0 stands for a frame without a running game.
STFrameSnapshot Frame(const std::vector<std::string>& a_oScenes, eng::InstanceId a_nGame = 0) {
    STFrameSnapshot frame;
    frame.m_oSceneList = a_oScenes;
    frame.m_nGameID = a_nGame;
    return frame;
}

TEST(CInvariantCheckerTest, TimeScaleMustBeOneWithoutAPopup) {
    CInvariantChecker checker;
    STFrameSnapshot frame = Frame(kGame, 7);
    frame.m_fTimeScale = 0;
    frame.m_bIsPopupUp = true;
    EXPECT_TRUE(checker.Check(frame).empty());
    // Same frame, same time scale of 0: the popup alone made it acceptable.
    frame.m_bIsPopupUp = false;
    const auto problems = checker.Check(frame);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("time scale is 0"), std::string::npos) << problems[0];
}

TEST(CInvariantCheckerTest, APopupOpenAfterASceneChangeIsReported) {
    CInvariantChecker checker;
    // The checker needs a frame of the old scene first, or there would be no change to notice.
    EXPECT_TRUE(checker.Check(Frame(kGame, 7)).empty());
    STFrameSnapshot title = Frame(kTitle);
    title.m_oLivePopupList = {"GameOverPopup"};
    const auto problems = checker.Check(title);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("GameOverPopup is still open after the scene change to 01.TitleScene"),
              std::string::npos)
        << problems[0];
    // Popups opened later in the same scene are the scene's own.
    EXPECT_TRUE(checker.Check(title).empty());
}

TEST(CInvariantCheckerTest, CountsGamesByTheirSceneManager) {
    CInvariantChecker checker;
    // A game counts when a nonzero ID differs from the last one: 7 is the first, the repeated 7
    // adds nothing, 9 is the second, and 12 is the third although no title frame lies between.
    for (eng::InstanceId id : {0, 7, 7, 0, 9, 9, 12})
        checker.Check(Frame(id ? kGame : kTitle, id));
    EXPECT_EQ(checker.GameNumber(), 3);
}

// The objects at the title are counted after each game: the first count is the reference.
TEST(CInvariantCheckerTest, AnObjectLeftByAGameIsReported) {
    CInvariantChecker checker;
    // Counts as an arrival because a game frame is checked before each call but the first.
    auto arriveAtTitle = [&](std::size_t a_nObjects) {
        STFrameSnapshot title = Frame(kTitle);
        title.m_nNumObjects = a_nObjects;
        return checker.Check(title);
    };
    EXPECT_TRUE(arriveAtTitle(500).empty()); // before any game: not a reference
    checker.Check(Frame(kGame, 7));
    EXPECT_TRUE(arriveAtTitle(610).empty());
    checker.Check(Frame(kGame, 8));
    EXPECT_TRUE(arriveAtTitle(610).empty());
    checker.Check(Frame(kGame, 9));
    // One object more than the reference of 610 is enough. The message gives the number of games
    // played, 3, not the ID 9.
    const auto problems = arriveAtTitle(611);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("611 objects at the title after game 3, 610 after the first game"),
              std::string::npos)
        << problems[0];
}

TEST(CInvariantCheckerTest, TheBoardOfTheGameIsChecked) {
    CInvariantChecker checker;
    STFrameSnapshot frame = Frame(kGame, 7);
    frame.m_oBoard = STBoardSnapshot{};
    frame.m_oBoard->m_fTotalWidth = 580;
    frame.m_oBoard->m_oBlockList.resize(1); // an entry of no value, off the cells
    const auto problems = checker.Check(frame);
    // Without this the comparison below would also hold for two empty lists.
    EXPECT_FALSE(problems.empty());
    EXPECT_EQ(problems, Func::CheckBoardInvariants(*frame.m_oBoard));
}

} // namespace
