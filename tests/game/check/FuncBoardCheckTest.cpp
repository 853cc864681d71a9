/*
 * Checks the board rules by starting from one valid board, applying a single change and expecting
 * either no problem or exactly one with a given text. ValidBoard builds the snapshot, each Case
 * carries the change, and the parameterised test runs Func::CheckBoardInvariants on the result.
 * The changes address blocks by their index in ValidBoard's list, so reordering that list alters
 * what many cases mean. A new case must break one rule only, which is why inserted blocks are put
 * where the sort order still holds.
 */
#include "game/check/FuncBoardCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr float kWidth = 580;

// Cell centres are 117 apart: columns 0 to 4 give 126, 243, 360, 477 and 594.
float ColX(int a_nCol) {
    return 126 + 117.0f * a_nCol;
}
// Row 0 is centred half a cell above zero, at 58.5, and row 2 at 292.5.
float RowY(int a_nRow) {
    return 58.5f + 117.0f * a_nRow;
}

// The number on a block is the enum's own value, so a_nValue is cast directly. This also lets a
// case build values that no enumerator names.
STBlockSnapshot Block(int a_nCol, int a_nRow, int a_nValue, EBlockKinds a_eKinds = EBlockKinds::NORMAL) {
    STBlockSnapshot block;
    block.m_fPosX = ColX(a_nCol);
    block.m_fPosY = RowY(a_nRow);
    block.m_eBlockType = static_cast<EBlockType>(a_nValue);
    block.m_eBlockKinds = a_eKinds;
    return block;
}

// Two columns of blocks and the coin block, sorted highest first, then the floor cells.
STBoardSnapshot ValidBoard() {
    STBoardSnapshot board;
    board.m_fTotalWidth = kWidth;
    // Indices 0 to 5 are the blocks in play: 0, 2 and 4 form column 0, 3 and 5 form column 1, and
    // 1 is the coin block. The cell under the coin block is empty, which is allowed.
    board.m_oBlockList = {Block(0, 2, 8), Block(3, 1, 1, EBlockKinds::COIN),
                          Block(0, 1, 4), Block(1, 1, 2),
                          Block(0, 0, 2), Block(1, 0, 16)};
    // Adds indices 6 to 10 for row -1 and 11 to 15 for row -2.
    for (int row : {-1, -2})
        for (int col = 0; col < 5; ++col) {
            STBlockSnapshot floor = Block(col, 0, 1);
            // Replaces the height Block set for row 0: row -1 lies at -58.5 and row -2 at -175.5,
            // continuing the spacing of the rows above.
            floor.m_fPosY = -58.5f - 117.0f * static_cast<float>(-1 - row);
            board.m_oBlockList.push_back(floor);
        }
    board.m_nNumFloorBlocks = 10;
    return board;
}

struct Case {
    const char* name;
    std::function<void(STBoardSnapshot&)> change;
    const char* expected; // part of the one problem reported; nullptr: none
};

class BoardCheckTest : public ::testing::TestWithParam<Case> {};

// Demands exactly one problem, so a change that also trips a second rule fails even when the
// expected text is present.
TEST_P(BoardCheckTest, ReportsExactlyTheBrokenInvariant) {
    STBoardSnapshot board = ValidBoard();
    GetParam().change(board);
    const std::vector<std::string> problems = Func::CheckBoardInvariants(board);
    if (!GetParam().expected) {
        EXPECT_TRUE(problems.empty()) << problems.front();
        return;
    }
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no problem found" : problems.back());
    EXPECT_NE(problems.front().find(GetParam().expected), std::string::npos) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardCheckTest,
    ::testing::Values(
        Case{"valid", [](STBoardSnapshot&) {}, nullptr},
        Case{"two blocks on one cell",
             [](STBoardSnapshot& b) { b.m_oBlockList.insert(b.m_oBlockList.begin() + 3, Block(1, 1, 4)); },
             "two blocks on cell (1, 1)"},
        Case{"resting block beside its column", [](STBoardSnapshot& b) { b.m_oBlockList[3].m_fPosX += 3; },
             "not on a cell centre"},
        Case{"resting block between rows", [](STBoardSnapshot& b) { b.m_oBlockList[3].m_fPosY -= 40; },
             "not on a cell centre"},
        Case{"falling block between rows",
             [](STBoardSnapshot& b) {
                 // The same shift as in the case before; the dropping flag alone makes a height
                 // between rows acceptable.
                 b.m_oBlockList[3].m_fPosY -= 40;
                 b.m_oBlockList[3].m_bIsDropping = true;
             },
             nullptr},
        Case{"merging blocks sharing a cell",
             [](STBoardSnapshot& b) {
                 // Sits on the cell of block 3 with the same value. Only the merging flag
                 // separates this from two blocks on one cell.
                 STBlockSnapshot slide = Block(1, 1, 2);
                 slide.m_bIsMerging = true;
                 b.m_oBlockList.insert(b.m_oBlockList.begin() + 4, slide);
             },
             nullptr},
        Case{"merging block sliding across a column",
             [](STBoardSnapshot& b) {
                 STBlockSnapshot slide = Block(0, 0, 2);
                 // 191 is closer to column 1 at 243 than to column 0 at 126. Taken as a block of
                 // column 1 it would be listed before the higher block there, so the case shows
                 // that a merging block is exempt from both the cell and the order rule.
                 slide.m_fPosX = 191;
                 slide.m_bIsMerging = true;
                 b.m_oBlockList.insert(b.m_oBlockList.begin() + 3, slide);
             },
             nullptr},
        Case{"value that is no power of two",
             [](STBoardSnapshot& b) { b.m_oBlockList[2].m_eBlockType = static_cast<EBlockType>(6); },
             "has no number value"},
        Case{"number block of the background value",
             [](STBoardSnapshot& b) { b.m_oBlockList[2].m_eBlockType = EBlockType::BOARD; },
             "has no number value"},
        Case{"coin block with a number",
             [](STBoardSnapshot& b) { b.m_oBlockList[1].m_eBlockType = EBlockType::BLOCK_TYPE_B; },
             "has no number value"},
        Case{"block of no kind",
             [](STBoardSnapshot& b) { b.m_oBlockList[2].m_eBlockKinds = EBlockKinds::NONE; },
             "has no number value"},
        Case{"two coin blocks",
             [](STBoardSnapshot& b) {
                 b.m_oBlockList.insert(b.m_oBlockList.begin() + 2, Block(4, 1, 1, EBlockKinds::COIN));
             },
             "2 coin blocks"},
        Case{"lower block before a higher one in its column",
             [](STBoardSnapshot& b) { std::swap(b.m_oBlockList[0], b.m_oBlockList[2]); },
             "out of order in column 0"},
        Case{"stale order across columns",
             [](STBoardSnapshot& b) { std::swap(b.m_oBlockList[0], b.m_oBlockList[1]); }, nullptr},
        Case{"number block among the floor cells",
             [](STBoardSnapshot& b) { b.m_oBlockList.back() = Block(4, 0, 2); },
             "where a floor cell belongs"},
        Case{"floor rows swapped",
             [](STBoardSnapshot& b) { std::swap(b.m_oBlockList[10], b.m_oBlockList[11]); },
             "floor cells are out of order"},
        Case{"game over with a block out of the pool",
             [](STBoardSnapshot& b) {
                 b.m_bIsFinish = true;
                 // Once the game is over, the blocks out of the pool must equal those held: 53
                 // against 52 is a leak of one.
                 b.m_nNumLiveBlocks = 53;
                 b.m_nNumHeldBlocks = 52;
             },
             "53 blocks out of the pool but 52 held"},
        Case{"at rest with the board saved",
             [](STBoardSnapshot& b) {
                 b.m_bIsAtRest = true;
                 // Walking backwards and skipping ten entries leaves out the floor cells and saves
                 // the six blocks in reverse. The save may thus be in another order than the board
                 // and holds no floor.
                 b.m_oSavedBlockList.assign(b.m_oBlockList.rbegin() + 10, b.m_oBlockList.rend());
             },
             nullptr},
        Case{"at rest with a block missing from the save",
             [](STBoardSnapshot& b) {
                 b.m_bIsAtRest = true;
                 // Saves indices 0 to 4, so index 5, the 16 at (1, 0), is the one lacking.
                 b.m_oSavedBlockList.assign(b.m_oBlockList.begin(), b.m_oBlockList.begin() + 5);
             },
             "it lacks (1, 0) 16 and has none more"},
        Case{"at rest with a removed coin block still saved",
             [](STBoardSnapshot& b) {
                 b.m_bIsAtRest = true;
                 // Copied before the erase below, so the save still has the coin block that the
                 // board loses.
                 b.m_oSavedBlockList.assign(b.m_oBlockList.begin(), b.m_oBlockList.begin() + 6);
                 b.m_oBlockList.erase(b.m_oBlockList.begin() + 1);
             },
             "it lacks none and has (3, 1) 1 coin more"},
        Case{"moving with the save of the last rest",
             [](STBoardSnapshot& b) { b.m_oSavedBlockList.push_back(Block(4, 0, 2)); }, nullptr},
        Case{"game over with a floating text left out",
             [](STBoardSnapshot& b) {
                 b.m_bIsFinish = true;
                 b.m_nNumIdleTexts = 1;
             },
             "1 floating texts out of their pool"},
        Case{"game over with a particle left out",
             [](STBoardSnapshot& b) {
                 b.m_bIsFinish = true;
                 b.m_nNumIdleParticles = 2;
             },
             "2 particles out of their pool"},
        Case{"game over with every block held",
             [](STBoardSnapshot& b) {
                 b.m_bIsFinish = true;
                 b.m_nNumLiveBlocks = b.m_nNumHeldBlocks = 52;
             },
             nullptr}),
    [](const ::testing::TestParamInfo<Case>& a_rInfo) {
        // GoogleTest accepts only letters, digits and underscores here, and names must be unique,
        // so two cases must not differ in punctuation alone. The cast keeps a negative char from
        // reaching isalnum, where it would be undefined.
        std::string name = a_rInfo.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

} // namespace
