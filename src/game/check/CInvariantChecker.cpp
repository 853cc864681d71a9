/*
 * Turns the running engine's state into a snapshot, compares it with what is remembered from
 * earlier frames, and returns a line of text for each broken rule. TakeSnapshot only reads; Check
 * alone moves the history on, so it has to see the frames in order. Both ask IsRootSceneChanged
 * about the same stored scene list, so a snapshot should be checked before the next one is taken.
 */
#include "game/check/CInvariantChecker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "framework/popup/CPopup.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/sound/CSndManager.h"
#include "game/base/KGameDefine.h"
#include "game/scene/CGameSceneManager.h"
#include "game/scene/GameStateQuery.h"

#include <fmt/format.h>

namespace {

// A popup that is closing or being destroyed does not count, so the time scale is expected back at
// 1 as soon as no other popup is open.
bool IsPopupUp() {
    if (!CNavigationManager::IsCreated()) return false;
    for (const auto& entry : CNavigationManager::Instance()->ComponentInfoList()) {
        const auto* popup = dynamic_cast<const CPopup*>(entry.m_oComponent.Get());
        if (popup && !popup->IsClose && !popup->IsBeingDestroyed()) return true;
    }
    return false;
}

// The sound manager keeps the players of effect clips for the whole run (a few per clip),
// made as clips are first played.
std::size_t NumFXSndPlayers() {
    std::size_t count = 0;
    if (CSndManager::IsCreated())
        CSndManager::Instance()->EnumerateFXSnds([&](const std::string&, CSnd*) { ++count; });
    return count;
}

bool IsTitle(const std::vector<std::string>& a_oSceneList) {
    return !a_oSceneList.empty() && a_oSceneList.front() == KDefine::B_SCENE_NAME_TITLE;
}

} // namespace

std::vector<std::string> CInvariantChecker::CheckFrame() {
    return Check(TakeSnapshot());
}

// Only the first scene of the list counts, so a scene loaded or unloaded behind it is no change.
// Two empty lists are equal; one empty list against a filled one is a change.
bool CInvariantChecker::IsRootSceneChanged(const std::vector<std::string>& a_oSceneList) const {
    if (a_oSceneList.empty() || m_oPrevSceneList.empty())
        return a_oSceneList.empty() != m_oPrevSceneList.empty();
    return a_oSceneList.front() != m_oPrevSceneList.front();
}

STFrameSnapshot CInvariantChecker::TakeSnapshot() const {
    STFrameSnapshot frame;
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) return frame;
    for (const eng::Scene* scene : engine->loadedScenes())
        frame.m_oSceneList.push_back(scene->name());
    frame.m_bIsPopupUp = IsPopupUp();
    frame.m_fTimeScale = eng::Time::timeScale();
    // The stored list still holds the last checked frame here, so the walk over the objects is
    // made only on the frame of the change.
    if (IsRootSceneChanged(frame.m_oSceneList)) {
        std::size_t numObjects = 0;
        engine->ForEachObject([&](eng::GameObject* a_oObject) {
            ++numObjects;
            if (a_oObject->activeInHierarchy() && !a_oObject->IsBeingDestroyed() &&
                a_oObject->GetComponent<CPopup>())
                frame.m_oLivePopupList.push_back(a_oObject->name());
        });
        // Effect players first made during a game would otherwise raise the count and look like
        // objects the game left behind.
        if (IsTitle(frame.m_oSceneList)) frame.m_nNumObjects = numObjects - NumFXSndPlayers();
    }
    if (const CGameSceneManager* game = Func::FindGameSceneManager()) {
        frame.m_nGameID = game->GetInstanceID();
        frame.m_oBoard = Func::TakeBoardSnapshot(*game);
    }
    return frame;
}

std::vector<std::string> CInvariantChecker::Check(const STFrameSnapshot& a_rFrame) {
    std::vector<std::string> problems;
    // An ID of 0 means no game. The IDs 0, 7, 7, 0, 9 on successive frames count two games, as a
    // repeated ID is the same game going on.
    if (a_rFrame.m_nGameID != 0 && a_rFrame.m_nGameID != m_nPrevGameID) ++m_nNumGames;
    m_nPrevGameID = a_rFrame.m_nGameID;

    if (a_rFrame.m_oBoard) problems = Func::CheckBoardInvariants(*a_rFrame.m_oBoard);
    if (!a_rFrame.m_bIsPopupUp && a_rFrame.m_fTimeScale != 1)
        problems.push_back(fmt::format("the time scale is {} with no popup up", a_rFrame.m_fTimeScale));
    if (IsRootSceneChanged(a_rFrame.m_oSceneList)) {
        for (const std::string& name : a_rFrame.m_oLivePopupList)
            problems.push_back(
                fmt::format("the popup {} is still open after the scene change to {}", name,
                            a_rFrame.m_oSceneList.empty() ? "none" : a_rFrame.m_oSceneList.front()));
        // The title after a game: every object the game made is gone again.
        if (a_rFrame.m_nNumObjects && m_nNumGames > 0) {
            // The first arrival after a game sets the baseline; with 120 objects then, a later
            // arrival with 123 is reported.
            if (!m_nNumTitleObjects)
                m_nNumTitleObjects = a_rFrame.m_nNumObjects;
            else if (*m_nNumTitleObjects != *a_rFrame.m_nNumObjects)
                problems.push_back(
                    fmt::format("{} objects at the title after game {}, {} after the first game",
                                *a_rFrame.m_nNumObjects, m_nNumGames, *m_nNumTitleObjects));
        }
    }
    // This has to come after the rules above, since IsRootSceneChanged compares the frame with the
    // old list.
    m_oPrevSceneList = a_rFrame.m_oSceneList;
    return problems;
}
