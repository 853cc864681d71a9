// The model's life, the player's commands, the frame step, the shot and the coin block.
#include "game/board/CBoardModel.h"

#include "game/board/BoardValues.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr STBoardVec kDefShotVelocity{0, KDefine::GS_DEF_VELOCITY_Y_SHOOT_BLOCK, 0};
constexpr STBoardVec kExtraShotVelocity{0, KDefine::GS_EXTRA_VELOCITY_Y_SHOOT_BLOCK, 0};
constexpr STBoardVec kMaxExtraShotVelocity{0, KDefine::GS_MAX_EXTRA_VELOCITY_Y_SHOOT_BLOCK, 0};
constexpr STBoardVec kMaxShotVelocity{0, KDefine::GS_MAX_VELOCITY_Y_SHOOT_BLOCK, 0};

// The value with y no lower than the floor's (speeds are negative: a cap from below).
STBoardVec AtLeast(const STBoardVec& a_stValue, const STBoardVec& a_stFloor) {
    return {a_stValue.x, std::max(a_stValue.y, a_stFloor.y), a_stValue.z};
}

} // namespace

CBoardModel::CBoardModel()
    : m_oValueList{EBlockType::BLOCK_TYPE_A, EBlockType::BLOCK_TYPE_B, EBlockType::BLOCK_TYPE_C,
                   EBlockType::BLOCK_TYPE_D, EBlockType::BLOCK_TYPE_E} {}

// --- blocks

int CBoardModel::NewBlock(EBlockType a_eValue, EBlockKinds a_eKind, const STBoardVec& a_stPos) {
    int id;
    if (!m_oFreeBlocks.empty()) {
        id = m_oFreeBlocks.back();
        m_oFreeBlocks.pop_back();
    } else {
        id = static_cast<int>(m_oBlocks.size());
        m_oBlocks.emplace_back();
    }
    STBoardBlock& block = At(id);
    block = STBoardBlock{};
    block.m_eValue = a_eValue;
    block.m_eKind = a_eKind;
    block.m_stPos = a_stPos;
    block.m_bIsAlive = true;
    return id;
}

void CBoardModel::Despawn(int a_nBlock) {
    if (a_nBlock < 0 || !At(a_nBlock).m_bIsAlive) return;
    auto erase = [a_nBlock](std::vector<int>& a_oList) {
        a_oList.erase(std::remove(a_oList.begin(), a_oList.end(), a_nBlock), a_oList.end());
    };
    erase(m_oBoardList);
    erase(m_oDropList);
    if (m_nShot == a_nBlock) m_nShot = -1;
    if (m_nCoin == a_nBlock) m_nCoin = -1;
    At(a_nBlock) = STBoardBlock{};
    m_oFreeBlocks.push_back(a_nBlock);
    Emit(EBoardEvent::BLOCK_REMOVED, a_nBlock);
}

std::vector<STBoardEventInfo> CBoardModel::TakeEvents() {
    std::vector<STBoardEventInfo> events;
    events.swap(m_oEvents);
    return events;
}

// --- set-up

void CBoardModel::SetupFloor(int a_nNumFloorRows) {
    m_nNumFloorRows = std::max(0, a_nNumFloorRows);
    for (int floor = 0; floor < m_nNumFloorRows; ++floor) {
        for (int col = 0; col < KDefine::GS_NUM_BLOCKS_ON_ROW; ++col)
            m_oBoardList.push_back(NewBlock(EBlockType::BOARD, EBlockKinds::NORMAL,
                                            {Board::ColumnX(col), Board::RowY(-1 - floor), 0}));
    }
}

void CBoardModel::RestoreScore(int a_nScore, EBlockType a_eBestValue, EBlockType a_eStartValue) {
    m_nScore = a_nScore;
    m_eBestValue = a_eBestValue;
    m_eStartValue = a_eStartValue;
    if (m_eBestValue >= KDefine::GS_MIN_BLOCK_TYPE_ADD_F) AddValue(EBlockType::BLOCK_TYPE_F);
    if (m_eBestValue >= KDefine::GS_MIN_BLOCK_TYPE_ADD_G) AddValue(EBlockType::BLOCK_TYPE_G);
}

void CBoardModel::AddValue(EBlockType a_eValue) {
    if (std::find(m_oValueList.begin(), m_oValueList.end(), a_eValue) == m_oValueList.end())
        m_oValueList.push_back(a_eValue);
}

EBlockType CBoardModel::DrawValue(bool a_bIsStart) {
    // The draw is made even when the start overrides it, so the random sequence is the
    // same with and without a boost.
    const int index = m_oRandom ? m_oRandom(0, static_cast<int>(m_oValueList.size())) : 0;
    EBlockType value = m_oValueList.empty() ? EBlockType::BLOCK_TYPE_A : m_oValueList[std::size_t(index)];
    if (a_bIsStart && m_bIsBoostA) {
        value = EBlockType::BLOCK_TYPE_I;
        m_eBestValue = std::max(m_eBestValue, EBlockType::BLOCK_TYPE_I);
    } else if (a_bIsStart && m_eStartValue != EBlockType::NONE) {
        value = m_eStartValue;
    }
    m_eNextValue = value;
    STBoardEventInfo& event = Emit(EBoardEvent::NEXT_DRAWN);
    event.m_eValue = value;
    return value;
}

int CBoardModel::CreateShot(const STBoardVec& a_stPos, bool a_bIsGrow) {
    m_nShot = NewBlock(m_eNextValue, EBlockKinds::NORMAL, a_stPos);
    STBoardEventInfo& event = Emit(EBoardEvent::SHOT_CREATED, m_nShot, a_stPos);
    event.m_eValue = m_eNextValue;
    event.m_bIsFlag = a_bIsGrow;
    return m_nShot;
}

void CBoardModel::SetupShots(bool a_bIsBoostA) {
    m_bIsBoostA = a_bIsBoostA;
    DrawValue(true);
    const STBoardVec pos = m_oLaunchPos ? m_oLaunchPos(KDefine::GS_POS_X_FIRST_SHOOT_BLOCK)
                                        : STBoardVec{KDefine::GS_POS_X_FIRST_SHOOT_BLOCK, 0, 0};
    CreateShot(pos, !a_bIsBoostA);
    m_stShotVelocity = kDefShotVelocity + m_stShotExtraVelocity;
    DrawValue(false);
}

// --- commands

bool CBoardModel::IsEnableUpdateBlockState() const {
    return m_eState == EGameState::PLAY || m_eState == EGameState::SHOOT || m_eState == EGameState::MERGE;
}

bool CBoardModel::IsEnableShoot() const {
    const bool isShoot = m_nShot >= 0;
    if (isShoot && m_eState == EGameState::PLAY && m_oDropList.empty()) return true;
    // A coin block coming down alone never holds the player back, but only while the
    // board runs: a release must not leave a pause (an overflow waiting for its offer).
    if (!isShoot || m_oDropList.size() != 1 || !IsEnableUpdateBlockState()) return false;
    return At(m_oDropList.front()).m_eKind == EBlockKinds::COIN;
}

bool CBoardModel::Aim(float a_fBoardPosX) {
    if (!IsEnableShoot() || m_nShot < 0 || !TryMove(m_nShot, nullptr)) return false;
    STBoardBlock& shot = At(m_nShot);
    const STBoardVec pos = shot.m_stPos;
    const float targetX = Board::SnapToColumn({a_fBoardPosX, pos.y, 0}).x;
    // The shot's box swept sideways at its height: any number block in the way refuses
    // the aim. Coin blocks and floor cells never stand in the way.
    const STBoardBox sweep{
        {(pos.x + targetX) / 2, pos.y, 0},
        {std::fabs(targetX - pos.x) / 2 + KDefine::GS_HALF_WIDTH_BLOCK, KDefine::GS_HALF_HEIGHT_BLOCK, 0}};
    if (!Board::IsNearlyEqual(targetX, pos.x)) {
        const int end = BlockRangeEnd();
        for (int i = 0; i < end; ++i) {
            const int id = m_oBoardList[std::size_t(i)];
            const STBoardBlock& block = At(id);
            if (id == m_nShot || block.m_eKind != EBlockKinds::NORMAL ||
                !Board::IsNumberValue(block.m_eValue))
                continue;
            if (block.Box().Intersects(sweep)) return false;
        }
    }
    m_bIsAimed = true;
    shot.m_stPos = {targetX, pos.y, pos.z};
    return true;
}

bool CBoardModel::Release() {
    if (!m_bIsAimed || !IsEnableShoot()) return false;
    m_stShotVelocity = kMaxShotVelocity;
    m_nCombo = 0;
    m_fLeftComboTime = 0;
    m_bIsAimed = false;
    m_eState = EGameState::SHOOT;
    return true;
}

void CBoardModel::ResumePlay() {
    const bool isBusy = IsBusy();
    m_eState = isBusy ? EGameState::MERGE : EGameState::PLAY;
    m_stShotVelocity = isBusy ? STBoardVec{} : kDefShotVelocity + m_stShotExtraVelocity;
}

std::vector<int> CBoardModel::TakeContinueBlocks() {
    std::vector<int> blocks;
    const int end = std::min(BoardEnd(), static_cast<int>(m_oBoardList.size()));
    for (int i = 0; i < end; ++i) {
        const int id = m_oBoardList[std::size_t(i)];
        STBoardBlock& block = At(id);
        const float y = block.m_stPos.y;
        if (y > KDefine::GS_MIN_HEIGHT_REMOVE_BLOCK ||
            Board::IsNearlyEqual(y, KDefine::GS_MIN_HEIGHT_REMOVE_BLOCK)) {
            block.m_bIsRemoving = true;
            blocks.push_back(id);
        }
    }
    return blocks;
}

void CBoardModel::MarkRemoving(const std::vector<int>& a_oBlocks) {
    for (int id : a_oBlocks)
        if (Block(id)) At(id).m_bIsRemoving = true;
}

void CBoardModel::RemoveBlocks(const std::vector<int>& a_oBlocks) {
    for (int id : a_oBlocks)
        Despawn(id);
    SortBoard();
    for (int id : FindDropableBlocks())
        StartDrop(id);
}

// --- the frame

void CBoardModel::Step(float a_fDeltaTime) {
    if (!IsEnableUpdateBlockState()) return;
    UpdateDrops(a_fDeltaTime);
    UpdateShot(a_fDeltaTime);
    UpdateCoin(a_fDeltaTime);
    m_fLeftComboTime = std::max(0.0f, m_fLeftComboTime - a_fDeltaTime);
    m_fLeftCelebrationTime = std::max(0.0f, m_fLeftCelebrationTime - a_fDeltaTime);
    if (Board::IsNearlyEqual(m_fLeftComboTime, 0.0f)) {
        m_nCombo = 0;
        m_fLeftComboTime = 0;
    }
    if (m_eState != EGameState::PLAY || m_bIsOverflowPending) return;
    if (BoardHeight() + KDefine::GS_HALF_HEIGHT_BLOCK <= KDefine::GS_MAX_HEIGHT_BOARD) return;
    m_eState = EGameState::PAUSE;
    m_bIsOverflowPending = true;
    Emit(EBoardEvent::OVERFLOW);
}

void CBoardModel::UpdateShot(float a_fDeltaTime) {
    if (m_nShot < 0 || !m_oDropList.empty()) return;
    if (m_eState != EGameState::PLAY && m_eState != EGameState::SHOOT) return;
    const STBoardVec extra = kExtraShotVelocity * a_fDeltaTime;
    m_stShotExtraVelocity = AtLeast(m_stShotExtraVelocity + extra, kMaxExtraShotVelocity);
    m_stShotVelocity = AtLeast(m_stShotVelocity + extra, kMaxShotVelocity);
    const int shotId = m_nShot;
    At(shotId).m_stPos = At(shotId).m_stPos + m_stShotVelocity * a_fDeltaTime;

    int hit = -1;
    if (TryMove(shotId, &hit)) return;
    if (hit == m_nCoin && At(hit).m_eKind == EBlockKinds::COIN) {
        // The shot passes through the coin block and collects it.
        m_nCoin = -1;
        m_fCoinSkipTime = 0;
        Emit(EBoardEvent::COIN_COLLECTED, hit, At(hit).m_stPos);
        Despawn(hit);
        return;
    }
    // The landing: on the first free cell of the column above the block met.
    const STBoardVec hitPos = At(hit).m_stPos;
    const STBoardVec cell =
        FindEmptyPosOnCol(Board::SnapToColumn({hitPos.x, hitPos.y + KDefine::GS_PITCH_BLOCK, 0}));
    STBoardBlock& shot = At(shotId);
    shot.m_bIsBoardBlock = true;
    shot.m_stPos = cell;
    Emit(EBoardEvent::LANDED, shotId, cell);
    m_oBoardList.push_back(shotId);
    m_eState = EGameState::MERGE;
    m_stShotVelocity = {};
    SortBoard();
    Merge(shotId, KDefine::GS_DELAY_MERGE_ANIMATION);
    CreateShot(m_oLaunchPos ? m_oLaunchPos(cell.x) : STBoardVec{cell.x, 0, 0}, true);
    DrawValue(false);
}

void CBoardModel::UpdateCoin(float a_fDeltaTime) {
    if (m_nCoin >= 0)
        m_fCoinSkipTime = 0;
    else
        m_fCoinSkipTime += a_fDeltaTime;
    if (m_eState != EGameState::PLAY || m_nCoin >= 0) return;
    if (m_fCoinSkipTime < KDefine::GS_DELTA_TIME_SPECIAL_BLOCK &&
        !Board::IsNearlyEqual(m_fCoinSkipTime, KDefine::GS_DELTA_TIME_SPECIAL_BLOCK))
        return;
    // Over the last of the lowest columns.
    int col = 0;
    float height = ColumnHeight(0);
    for (int i = 1; i < KDefine::GS_NUM_BLOCKS_ON_ROW; ++i) {
        const float colHeight = ColumnHeight(i);
        if (colHeight < height || Board::IsNearlyEqual(colHeight, height)) {
            col = i;
            height = colHeight;
        }
    }
    const STBoardVec pos{Board::ColumnX(col), height + KDefine::GS_HEIGHT_BLOCK, 0};
    m_nCoin = NewBlock(EBlockType::BOARD, EBlockKinds::COIN, pos);
    Emit(EBoardEvent::COIN_CREATED, m_nCoin, pos);
    m_oBoardList.push_back(m_nCoin);
    StartDrop(m_nCoin);
    SortBoard();
}
