#pragma once
// The board's invariants, checked on a copy of what the game holds so that a check can be
// run on a crafted board as well as on the running game (the soak, --check-invariants).
#include "data/records/EBlockKinds.h"
#include "data/records/EBlockType.h"

#include <string>
#include <vector>

class CGameSceneManager;

// One entry of the block list as the checks see it (board frame).
struct STBlockSnapshot {
    float m_fPosX = 0;
    float m_fPosY = 0;
    EBlockType m_eBlockType = EBlockType::NONE;
    EBlockKinds m_eBlockKinds = EBlockKinds::NONE;
    bool m_bIsDropping = false;
    bool m_bIsMerging = false;
    bool m_bIsRemoving = false;
};

struct STBoardSnapshot {
    float m_fTotalWidth = 0;
    // The block list in its order: number blocks and the coin block, then the floor cells.
    std::vector<STBlockSnapshot> m_oBlockList;
    int m_nNumFloorBlocks = 0;
    // The board is at rest in play (nothing falls, merges or is being removed, and no save
    // waits): the saved game then holds exactly its blocks.
    bool m_bIsAtRest = false;
    // The blocks of the saved game (the board record), resting ones then falling ones.
    std::vector<STBlockSnapshot> m_oSavedBlockList;
    // The game is over (the block pool is then checked against what the game holds).
    bool m_bIsFinish = false;
    // Blocks handed out by the block pool, and the blocks the game holds: column and cell
    // backgrounds, the block list, the falling list, the shot, the next and the coin block.
    int m_nNumLiveBlocks = 0;
    int m_nNumHeldBlocks = 0;
    // Floating texts out of their pool whose move has ended, and particles out of theirs
    // that no longer play: each should have gone back (counted once the game is over).
    int m_nNumIdleTexts = 0;
    int m_nNumIdleParticles = 0;
    // Where the drawn blocks differ from the board model's (none, each frame).
    std::vector<std::string> m_oViewProblemList;
};

namespace Func {

STBoardSnapshot TakeBoardSnapshot(const CGameSceneManager& a_oGame);
// One line per broken invariant; empty when the board holds:
// - the block list ends in the floor cells and is sorted highest first within each column
//   (merging blocks, which slide across columns, aside);
// - every block of the model is drawn where the model has it, with its value;
// - every block of the block range has a number value, or BOARD as the coin block;
// - at most one coin block;
// - at rest in play, the saved game holds exactly the board's blocks, each on its cell;
// - every resting block (neither falling, merging nor being removed) stands on a cell
//   centre, and no two of them on one cell;
// - once the game is over, the block pool hands out only blocks the game holds, and the
//   text and particle pools only texts that move and particles that play.
std::vector<std::string> CheckBoardInvariants(const STBoardSnapshot& a_rBoard);

} // namespace Func
