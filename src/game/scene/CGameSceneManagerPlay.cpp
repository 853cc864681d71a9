// The play loop: the frame in its order (the board's step, then its merges after the
// frame's timed calls), aiming and release by touch and keys, the overflow hand-over, and
// the frames the board, the launch row and the screen are in.
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/schedule/FuncTimed.h"
#include "framework/touch/CTouchDispatcher.h"
#include "game/block/FuncBlock.h"
#include "game/scene/CGameSceneManager.h"

#include <algorithm>

void CGameSceneManager::OnUpdate(float a_fDeltaTime) {
    CSceneManager::OnUpdate(a_fDeltaTime);
    if (!IsAlive()) return;
    m_fAdsSkipTime += a_fDeltaTime;
    HandleKeyInput();
    UpdateUIState();
    m_oBoard.Step(a_fDeltaTime);
    PlayBoardEvents();
    // The board came to rest (here or in a merge since the last frame): a crash from now
    // on loses at most the next shot.
    if (m_bIsSaveRequested && (GameState() == EGameState::PLAY || GameState() == EGameState::SHOOT))
        SaveGameInfo();
    m_fPlayTime += a_fDeltaTime;
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    user.SetTotalPlayTime(user.TotalPlayTime() + a_fDeltaTime);
}

void CGameSceneManager::LateUpdate() {
    if (!IsAlive()) return;
    // Game time, as the frame's tweens take it.
    m_oBoard.StepMerges(eng::Time::deltaTime());
    PlayBoardEvents();
    SyncBlockViews();
}

void CGameSceneManager::OnBoardOverflow() {
    m_oBoard.FinishOverflow();
    if (!IsAlive() || GameState() == EGameState::FINISH) return;
    if (m_nRetryTimes >= KDefine::GS_MAX_TIMES_RETRY)
        ShowGameOverPopup();
    else
        ShowRetryPopup();
}

void CGameSceneManager::StorePlayTime() {
    if (m_nRetryTimes >= 0 && m_nRetryTimes < static_cast<int>(m_oPlayTimes.size()))
        m_oPlayTimes[std::size_t(m_nRetryTimes)] = m_fPlayTime;
}

// --- aiming and release

void CGameSceneManager::OnTouchBegan(CTouchDispatcher*, const eng::PointerEvent& a_rEvent) {
    if (!IsAlive()) return;
    m_oBoard.Aim(GetBlockBoardPos(a_rEvent.position).x);
}

void CGameSceneManager::OnTouchMoved(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
    OnTouchBegan(a_oSender, a_rEvent);
}

void CGameSceneManager::OnTouchEnded(CTouchDispatcher*, const eng::PointerEvent&) {
    if (!IsAlive()) return;
    m_oBoard.Release();
}

void CGameSceneManager::HandleKeyInput() {
    // Keys reach the board only while no popup stands over it.
    CNavigationManager* navigation = CNavigationManager::Instance();
    if (navigation->TopComponent() != this) return;
    using eng::Input;
    using eng::KeyCode;
    // Pause (a gamepad's Start) opens the pause menu as the back key does on the board.
    if (Input::GetKeyDown(KeyCode::Pause)) {
        navigation->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::DownArrow)) {
        m_oBoard.Release();
        return;
    }
    const STBoardBlock* shot = m_oBoard.Block(m_oBoard.ShotBlock());
    if (!shot) return;
    const int col = Board::ColumnOf(shot->m_stPos.x);
    int target = -1;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) target = col - 1;
    if (Input::GetKeyDown(KeyCode::RightArrow)) target = col + 1;
    constexpr KeyCode digits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                  KeyCode::Alpha5};
    for (int i = 0; i < KDefine::GS_NUM_BLOCKS_ON_ROW; ++i) {
        if (Input::GetKeyDown(digits[i])) target = i;
    }
    if (target < 0 || target >= KDefine::GS_NUM_BLOCKS_ON_ROW) return;
    m_oBoard.Aim(Board::ColumnX(target));
}

// --- frames

eng::Vec3 CGameSceneManager::ReadyToBoard(const eng::Vec3& a_stPos) const {
    eng::GameObject* ready = m_oReadyRoot.Get();
    eng::GameObject* board = m_oBoardRoot.Get();
    if (!ready || !board) return a_stPos;
    // Side by side in one frame (the play field, however it is fitted): exact, so a scaled
    // board launches from the same board position as an unscaled one.
    const eng::Transform* readyFrame = ready->transform();
    const eng::Transform* boardFrame = board->transform();
    if (ready->parent() == board->parent() && readyFrame->localScale() == KDefine::B_SCALE_NORMAL &&
        boardFrame->localScale() == KDefine::B_SCALE_NORMAL)
        return a_stPos + readyFrame->localPosition() - boardFrame->localPosition();
    return boardFrame->WorldToLocal(readyFrame->LocalToWorld(a_stPos));
}

float CGameSceneManager::GetLaunchHeight() const {
    eng::GameObject* ready = m_oReadyRoot.Get();
    eng::GameObject* bg = m_oBGRoot.Get();
    if (!ready || !bg) return 0;
    if (bg->parent() == ready) return bg->transform()->localPosition().y;
    return ready->transform()->WorldToLocal(bg->transform()->position()).y;
}

eng::Vec3 CGameSceneManager::GetBlockBoardPos(const eng::Vec2& a_stScreenPos) const {
    eng::GameObject* ready = m_oReadyRoot.Get();
    if (!ready) return {};
    eng::Vec3 pos = eng::ScreenToLocal(ready, a_stScreenPos);
    const float left = eng::ScreenToLocal(ready, {0, a_stScreenPos.y}).x;
    const float right =
        eng::ScreenToLocal(ready, {static_cast<float>(eng::Screen::width()), a_stScreenPos.y}).x;
    pos.x = std::clamp(pos.x, std::min(left, right), std::max(left, right));
    pos.z = 0;
    return Func::GetBlockBoardPos(ReadyToBoard(pos), KDefine::GS_DEF_TOTAL_WIDTH);
}

std::optional<eng::Vec2> CGameSceneManager::GetCellScreenPos(int a_nCol, int a_nRow) const {
    eng::GameObject* board = m_oBoardRoot.Get();
    if (!board || a_nCol < 0 || a_nCol >= KDefine::GS_NUM_BLOCKS_ON_ROW ||
        a_nRow < -m_oBoard.NumFloorRows() || a_nRow >= KDefine::GS_MAX_NUM_BLOCKS_ON_COL)
        return std::nullopt;
    const eng::Vec3 local{Board::ColumnX(a_nCol), Board::RowY(a_nRow), 0};
    return eng::WorldToScreen(board, board->transform()->LocalToWorld(local));
}
