#pragma once
// Checks the running game after every frame (--check-invariants and the soak): the board's
// invariants (FuncBoardCheck.h), no popup left open after a scene change, the time scale
// back to 1 whenever no popup is up, and no object leaked by a game (the number of objects
// on arriving at the title is the same after every game).
//
// Check takes a snapshot so that the rules can be run on crafted frames; CheckFrame reads
// the running engine. Both keep the history the rules need (the scenes of the last frame,
// the games seen, the objects at the title).
#include "engine/core/Object.h"
#include "game/check/FuncBoardCheck.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct STFrameSnapshot {
    std::vector<std::string> m_oSceneList; // loaded scenes, in engine order
    bool m_bIsPopupUp = false;             // a popup on the navigation stack is not closing
    float m_fTimeScale = 1;
    // Read only on the frames the root scene changed: the live popups' names.
    std::vector<std::string> m_oLivePopupList;
    // Read only on the frames the title was just entered: the live objects (the sound
    // manager's effect players, kept for the whole run, not counted).
    std::optional<std::size_t> m_nNumObjects;
    // The game scene's manager while a game is set up, and its board.
    eng::InstanceId m_nGameID = 0;
    std::optional<STBoardSnapshot> m_oBoard;
};

class CInvariantChecker {
public:
    // The running engine's frame, checked. One line per broken invariant.
    std::vector<std::string> CheckFrame();
    // A frame as the engine would have left it.
    STFrameSnapshot TakeSnapshot() const;
    std::vector<std::string> Check(const STFrameSnapshot& a_rFrame);

    // Games begun so far (the first is 1); 0 before the first game.
    int GameNumber() const { return m_nNumGames; }

private:
    bool IsRootSceneChanged(const std::vector<std::string>& a_oSceneList) const;

    std::vector<std::string> m_oPrevSceneList;
    eng::InstanceId m_nPrevGameID = 0;
    int m_nNumGames = 0;
    // The objects on arriving at the title after the first game.
    std::optional<std::size_t> m_nNumTitleObjects;
};
