// The play loop: the frame update in its order, aiming (touch and keys) with the sideways
// sweep, release, the shot's flight and landing, and the overflow test.
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "foundation/CExtension.h"
#include "framework/scene/CNavigationManager.h"
#include "framework/schedule/FuncTimed.h"
#include "framework/sound/CSndManager.h"
#include "framework/touch/CTouchDispatcher.h"
#include "game/block/FuncBlock.h"
#include "game/scene/CGameSceneManager.h"

#include <algorithm>
#include <cmath>

namespace {

eng::Vec3 Max(const eng::Vec3& a_stValue, const eng::Vec3& a_stFloor) {
    return {a_stValue.x, std::max(a_stValue.y, a_stFloor.y), a_stValue.z};
}

} // namespace

void CGameSceneManager::OnUpdate(float a_fDeltaTime) {
    CSceneManager::OnUpdate(a_fDeltaTime);
    if (!IsAlive()) return;
    m_fAdsSkipTime += a_fDeltaTime;
    HandleKeyInput();
    UpdateUIState();
    UpdateGameState(a_fDeltaTime);
    // The board came to rest (here or in a completion since the last frame): a crash
    // from now on loses at most the next shot.
    if (m_bIsSaveRequested && (GameState == EGameState::PLAY || GameState == EGameState::SHOOT))
        SaveGameInfo();
    PlayTime += a_fDeltaTime;
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    user.SetTotalPlayTime(user.TotalPlayTime() + a_fDeltaTime);
}

bool CGameSceneManager::IsEnableUpdateBlockState() const {
    return GameState == EGameState::PLAY || GameState == EGameState::SHOOT || GameState == EGameState::MERGE;
}

void CGameSceneManager::UpdateGameState(float a_fDeltaTime) {
    if (!IsEnableUpdateBlockState()) return;
    UpdateDropBoardBlockState(a_fDeltaTime);
    UpdateShootBlockState(a_fDeltaTime);
    UpdateSpecialBlockState(a_fDeltaTime);
    m_fLeftComboTime = std::max(0.0f, m_fLeftComboTime - a_fDeltaTime);
    m_fLeftCelebrationTime = std::max(0.0f, m_fLeftCelebrationTime - a_fDeltaTime);
    if (CExtension::ExIsEquals(m_fLeftComboTime, 0.0f)) {
        m_nCombo = 0;
        m_fLeftComboTime = 0;
    }
    if (GameState != EGameState::PLAY || m_bIsOverflowPending) return;
    if (GetBoardHeight() + KDefine::GS_HALF_SIZE_BLOCK.y <= KDefine::GS_MAX_HEIGHT_BOARD) return;
    GameState = EGameState::PAUSE;
    StorePlayTime();
    m_bIsOverflowPending = true;
    Func::LateCallFunc(this, KDefine::GS_DELAY_OVERFLOW,
                       [](CComponent* a_oComponent, const Func::TimedParams&) {
                           static_cast<CGameSceneManager*>(a_oComponent)->OnBoardOverflow();
                       });
}

void CGameSceneManager::OnBoardOverflow() {
    m_bIsOverflowPending = false;
    if (!IsAlive() || GameState == EGameState::FINISH) return;
    if (m_nRetryTimes >= KDefine::GS_MAX_TIMES_RETRY)
        ShowGameOverPopup();
    else
        ShowRetryPopup();
}

void CGameSceneManager::StorePlayTime() {
    if (m_nRetryTimes >= 0 && m_nRetryTimes < static_cast<int>(PlayTimes.size()))
        PlayTimes[m_nRetryTimes] = PlayTime;
}

bool CGameSceneManager::IsEnableShoot() const {
    const bool isShoot = m_oShootBlock.IsAlive();
    if (isShoot && GameState == EGameState::PLAY && m_oDropBoardBlockList.empty()) return true;
    // A coin block coming down alone never holds the player back, but only while the
    // board runs: a release must not leave a pause (an overflow waiting for its offer).
    if (!isShoot || m_oDropBoardBlockList.size() != 1 || !IsEnableUpdateBlockState()) return false;
    const CBlock* falling = m_oDropBoardBlockList.front().Get();
    return falling && falling->BlockKinds == EBlockKinds::COIN;
}

void CGameSceneManager::UpdateShootBlockState(float a_fDeltaTime) {
    CBlock* shot = m_oShootBlock.Get();
    if (!shot || !m_oDropBoardBlockList.empty()) return;
    if (GameState != EGameState::PLAY && GameState != EGameState::SHOOT) return;
    const eng::Vec3 extra = KDefine::GS_EXTRA_VELOCITY_SHOOT_BLOCK * a_fDeltaTime;
    m_stShootBlockExtraVelocity =
        Max(m_stShootBlockExtraVelocity + extra, KDefine::GS_MAX_EXTRA_VELOCITY_SHOOT_BLOCK);
    m_stShootBlockVelocity = Max(m_stShootBlockVelocity + extra, KDefine::GS_MAX_VELOCITY_SHOOT_BLOCK);
    shot->SetPos(shot->Pos() + m_stShootBlockVelocity * a_fDeltaTime);

    CBlock* hit = nullptr;
    if (TryMoveBlock(shot, &hit)) return;
    if (hit == m_oSpecialBlock.Get() && hit->BlockKinds == EBlockKinds::COIN) {
        CollectSpecialBlock(hit);
        return;
    }
    // The landing.
    const eng::Vec3 hitPos = hit->Pos();
    const eng::Vec3 cell = FindEmptyBoardBlockPosOnCol(
        Func::GetBlockBoardPos({hitPos.x, hitPos.y + KDefine::GS_PITCH_BLOCK, 0}, TotalWidth));
    CSndManager* sounds = CSndManager::Instance();
    sounds->PlayFXSnd(std::string(KDefine::GS_SND_PATH_SHOOT), sounds->FXSndsVolume());
    shot->IsBoardBlock = true;
    shot->SetPos(cell);
    shot->SetEnableOutline(true);
    m_oBoardBlockList.emplace_back(shot);
    GameState = EGameState::MERGE;
    m_stShootBlockVelocity = {};
    SortBoardBlocks();
    MergeBoardBlock(shot, KDefine::GS_DELAY_MERGE_ANIMATION);

    CBlock* next = CreateShootBlock({cell.x, GetLaunchHeight(), 0});
    if (next) {
        eng::Transform* transform = next->transform();
        transform->SetLocalScale({0, 0, 1});
        eng::Tween::LocalScale(transform, KDefine::B_SCALE_NORMAL,
                               KDefine::GS_DURATION_SHOOT_BLOCK_SCALE_ANIMATION)
            .SetEase(eng::Ease::OutBack)
            .SetUnscaled();
    }
    if (CBlock* ready = m_oReadyBlock.Get()) ResetBlock(ready, ready->BlockKinds, false);
}

// --- aiming and release

void CGameSceneManager::OnTouchBegan(CTouchDispatcher*, const eng::PointerEvent& a_rEvent) {
    if (!IsAlive()) return;
    AimShootBlock(GetBlockBoardPos(a_rEvent.position).x);
}

void CGameSceneManager::OnTouchMoved(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
    OnTouchBegan(a_oSender, a_rEvent);
}

void CGameSceneManager::OnTouchEnded(CTouchDispatcher*, const eng::PointerEvent&) {
    if (!IsAlive()) return;
    ReleaseShootBlock();
}

bool CGameSceneManager::AimShootBlock(float a_fBoardPosX) {
    CBlock* shot = m_oShootBlock.Get();
    if (!IsEnableShoot() || !shot || !TryMoveBlock(shot)) return false;
    const eng::Vec3 pos = shot->Pos();
    const float targetX = Func::GetBlockBoardPos({a_fBoardPosX, pos.y, 0}, TotalWidth).x;
    // The shot's box swept sideways at its height: any number block in the way refuses
    // the aim. Coin blocks, backgrounds and floor cells never stand in the way.
    const STBoardBox sweep{
        {(pos.x + targetX) / 2, pos.y, 0},
        {std::fabs(targetX - pos.x) / 2 + KDefine::GS_HALF_SIZE_BLOCK.x, KDefine::GS_HALF_SIZE_BLOCK.y, 0}};
    if (!CExtension::ExIsEquals(targetX, pos.x)) {
        const int end = GetBlockRangeEndIndex();
        for (int i = 0; i < end; ++i) {
            const CBlock* block = m_oBoardBlockList[i].Get();
            if (!block || block == shot || block->BlockKinds != EBlockKinds::NORMAL ||
                !block->HasCollider() || !Func::IsNumberBlockType(block->BlockType))
                continue;
            if (block->BoundingBox().Intersects(sweep)) return false;
        }
    }
    m_bIsEnableShoot = true;
    shot->SetPos({targetX, pos.y, pos.z});
    return true;
}

bool CGameSceneManager::ReleaseShootBlock() {
    if (!m_bIsEnableShoot || !IsEnableShoot()) return false;
    m_stShootBlockVelocity = KDefine::GS_MAX_VELOCITY_SHOOT_BLOCK;
    m_nCombo = 0;
    m_fLeftComboTime = 0;
    m_bIsEnableShoot = false;
    GameState = EGameState::SHOOT;
    return true;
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
        ReleaseShootBlock();
        return;
    }
    const CBlock* shot = m_oShootBlock.Get();
    if (!shot) return;
    const int col = Func::GetBlockBoardIndex(shot->Pos(), TotalWidth);
    int target = -1;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) target = col - 1;
    if (Input::GetKeyDown(KeyCode::RightArrow)) target = col + 1;
    constexpr KeyCode digits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                  KeyCode::Alpha5};
    for (int i = 0; i < KDefine::GS_NUM_BLOCKS_ON_ROW; ++i) {
        if (Input::GetKeyDown(digits[i])) target = i;
    }
    if (target < 0 || target >= KDefine::GS_NUM_BLOCKS_ON_ROW) return;
    AimShootBlock(Func::GetBlockBoardPosX(target, TotalWidth));
}

// --- frames

eng::Vec3 CGameSceneManager::ReadyToBoard(const eng::Vec3& a_stPos) const {
    eng::GameObject* ready = m_oReadyRoot.Get();
    eng::GameObject* board = m_oBoardRoot.Get();
    if (!ready || !board) return a_stPos;
    return board->transform()->WorldToLocal(ready->transform()->LocalToWorld(a_stPos));
}

float CGameSceneManager::GetLaunchHeight() const {
    eng::GameObject* ready = m_oReadyRoot.Get();
    eng::GameObject* bg = m_oBGRoot.Get();
    if (!ready || !bg) return 0;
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
    return Func::GetBlockBoardPos(ReadyToBoard(pos), TotalWidth);
}

std::optional<eng::Vec2> CGameSceneManager::GetCellScreenPos(int a_nCol, int a_nRow) const {
    eng::GameObject* board = m_oBoardRoot.Get();
    if (!board || a_nCol < 0 || a_nCol >= KDefine::GS_NUM_BLOCKS_ON_ROW || a_nRow < -NumBoardBlocksOnCol ||
        a_nRow >= KDefine::GS_MAX_NUM_BLOCKS_ON_COL)
        return std::nullopt;
    const eng::Vec3 local{Func::GetBlockBoardPosX(a_nCol, TotalWidth), Func::GetBlockBoardPosY(a_nRow), 0};
    return eng::WorldToScreen(board, board->transform()->LocalToWorld(local));
}

CBlock* CGameSceneManager::CreateShootBlock(const eng::Vec3& a_stPos) {
    CBlock* ready = m_oReadyBlock.Get();
    eng::GameObject* board = m_oBoardRoot.Get();
    if (!ready || !board) return nullptr;
    CBlock* shot = CreateBlock(board, ready->BlockType, EBlockKinds::NORMAL, ReadyToBoard(a_stPos),
                               ready->transform()->localScale(), KDefine::GS_SORTING_INFO_SHOOT_BLOCK);
    if (!shot) return nullptr;
    shot->SetEnableOutline(false);
    shot->StopMergeAnimation();
    shot->transform()->SetLocalScale(ready->transform()->localScale());
    m_oShootBlock = shot;
    return shot;
}
