// Board queries: every one is a linear scan of the sorted block list, in list order, so
// the first hit is the highest block.
#include "engine/core/GameObject.h"
#include "engine/resources/ObjectPool.h"
#include "foundation/CExtension.h"
#include "foundation/Func.h"
#include "game/block/FuncBlock.h"
#include "game/scene/CGameSceneManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the merge and drop flags count here. A block marked IsRemoving still passes as idle, so
// callers that care about removal test that flag themselves.
bool IsIdle(const CBlock* a_oBlock) {
    return !a_oBlock->IsMerging && !a_oBlock->IsDropping;
}

} // namespace

// Because the list runs from highest to lowest, cutting its tail drops the lowest entries from the
// scans. With 6 blocks per row, NumBoardBlocksOnCol at 8 and 60 entries, the end is 60 - 48 + 6 =
// 18, so indices 0 to 17 are searched. With 40 entries the sum is -2 and the clamp gives 0, which
// makes the queries find nothing.
int CGameSceneManager::GetBoardEndIndex() const {
    const int end = static_cast<int>(m_oBoardBlockList.size()) -
                    KDefine::GS_NUM_BLOCKS_ON_ROW * NumBoardBlocksOnCol + KDefine::GS_NUM_BLOCKS_ON_ROW;
    return std::clamp(end, 0, static_cast<int>(m_oBoardBlockList.size()));
}

// Stops one row earlier than GetBoardEndIndex: an end of 18 with 6 per row becomes 12. The
// position lookups still see that extra row, while the minimum and height scans don't.
int CGameSceneManager::GetBlockRangeEndIndex() const {
    return std::max(0, GetBoardEndIndex() - KDefine::GS_NUM_BLOCKS_ON_ROW);
}

// Merging and dropping blocks are returned too, so a caller that needs a settled block must check
// IsIdle on the result.
CBlock* CGameSceneManager::FindBoardBlock(const eng::Vec3& a_stPos) const {
    const int end = GetBoardEndIndex();
    for (int i = 0; i < end; ++i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (block && block->BoundingBox().Contains(a_stPos)) return block;
    }
    return nullptr;
}

// The type is tested only on the highest block at the point. If that one has another type the
// answer is null, even when a lower overlapping block would match. Asking for BG or BOARD gives
// null as well.
CBlock* CGameSceneManager::FindBoardBlock(const eng::Vec3& a_stPos, EBlockType a_eNumber) const {
    CBlock* block = FindBoardBlock(a_stPos);
    if (!block || block->BlockType == EBlockType::BG || block->BlockType == EBlockType::BOARD) return nullptr;
    return block->BlockType == a_eNumber ? block : nullptr;
}

// Filters by type and not by BlockKinds, and reaches one row further than FindMinBoardBlockType,
// whose result the item code passes in here.
CGameSceneManager::BlockList CGameSceneManager::FindBoardBlocks(EBlockType a_eBlockType) const {
    BlockList found;
    const int end = GetBoardEndIndex();
    for (int i = 0; i < end; ++i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (block && block->BlockType == a_eBlockType && IsIdle(block)) found.emplace_back(block);
    }
    return found;
}

CGameSceneManager::BlockList CGameSceneManager::FindNormalBoardBlocks() const {
    BlockList found;
    const int end = GetBlockRangeEndIndex();
    for (int i = 0; i < end; ++i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (block && block->BlockKinds == EBlockKinds::NORMAL && Func::IsNumberBlockType(block->BlockType) &&
            IsIdle(block))
            found.emplace_back(block);
    }
    return found;
}

// NONE doubles as "nothing found yet" and as the result for a board without a candidate. The type
// isn't checked to be a number, which is why callers pass the result through
// Func::IsNumberBlockType before using it.
EBlockType CGameSceneManager::FindMinBoardBlockType() const {
    EBlockType min = EBlockType::NONE;
    const int end = GetBlockRangeEndIndex();
    for (int i = 0; i < end; ++i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (!block || block->BlockKinds != EBlockKinds::NORMAL || !IsIdle(block) ||
            block->BlockType == EBlockType::NONE)
            continue;
        if (min == EBlockType::NONE || block->BlockType < min) min = block->BlockType;
    }
    return min;
}

CBlock* CGameSceneManager::FindMergeBoardBlock() const {
    const int end = GetBoardEndIndex();
    for (int i = 0; i < end; ++i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (block && block->IsMerging) return block;
    }
    return nullptr;
}

// The height is the largest distance from y = 0 in either direction, not a row count: blocks at y
// -120 and -360 give 360, and no block gives 0. Moving blocks are included.
float CGameSceneManager::GetBoardHeight() const {
    float height = 0;
    const int end = GetBlockRangeEndIndex();
    for (int i = 0; i < end; ++i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (block && block->BlockKinds == EBlockKinds::NORMAL)
            height = std::max(height, std::fabs(block->Pos().y));
    }
    return height;
}

// Unlike GetBoardHeight, this has no BlockKinds filter, so any kind of block in the column raises
// the result.
float CGameSceneManager::GetBoardColHeight(int a_nCol) const {
    float height = 0;
    const int end = GetBlockRangeEndIndex();
    for (int i = 0; i < end; ++i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (!block) continue;
        const eng::Vec3 pos = block->Pos();
        if (Func::GetBlockBoardIndex(pos, TotalWidth) == a_nCol) height = std::max(height, std::fabs(pos.y));
    }
    return height;
}

// Climbs one pitch at a time from a_stPos, which is itself included, so the result is ordered from
// bottom to top. The first gap or moving block ends the run, and blocks above it are left out.
CGameSceneManager::BlockList CGameSceneManager::GetBoardBlocksOnCol(const eng::Vec3& a_stPos) const {
    BlockList found;
    eng::Vec3 pos = a_stPos;
    // A column holds at most the board's rows; the bound keeps a corrupt list finite.
    for (std::size_t i = 0; i <= m_oBoardBlockList.size(); ++i, pos.y += KDefine::GS_PITCH_BLOCK) {
        CBlock* block = FindBoardBlock(pos);
        if (!block || !IsIdle(block)) break;
        found.emplace_back(block);
    }
    return found;
}

// The order is left, right, below. The positions aren't checked against the board's edges, so each
// still needs a lookup.
std::array<eng::Vec3, 3> CGameSceneManager::GetNearBoardBlockPositions(const CBlock* a_oBlock) const {
    const eng::Vec3 pos = a_oBlock->Pos();
    const float pitch = KDefine::GS_PITCH_BLOCK;
    return {eng::Vec3{pos.x - pitch, pos.y, pos.z}, eng::Vec3{pos.x + pitch, pos.y, pos.z},
            eng::Vec3{pos.x, pos.y - pitch, pos.z}};
}

// A moving block below counts as an empty cell, so a stack can follow its lowest block down
// instead of waiting for it to land.
bool CGameSceneManager::IsEnableDropBlock(const CBlock* a_oBlock) const {
    if (!a_oBlock || a_oBlock->IsMerging) return false;
    const eng::Vec3 pos = a_oBlock->Pos();
    const CBlock* below = FindBoardBlock({pos.x, pos.y - KDefine::GS_PITCH_BLOCK, pos.z});
    return !below || !IsIdle(below);
}

// With a pitch of 100, idle blocks at y -500 and -400 and a start at -500, the result is y -300. A
// free start cell is returned unchanged, and a moving block doesn't hold its cell.
eng::Vec3 CGameSceneManager::FindEmptyBoardBlockPosOnCol(const eng::Vec3& a_stPos) const {
    eng::Vec3 pos = a_stPos;
    // Upward: a taken cell means the landing belongs on top of it.
    for (std::size_t i = 0; i <= m_oBoardBlockList.size(); ++i) {
        const CBlock* block = FindBoardBlock(pos);
        if (!block || !IsIdle(block)) break;
        pos.y += KDefine::GS_PITCH_BLOCK;
    }
    return pos;
}

// The index cut in GetBoardEndIndex relies on this order, so the list must be sorted again after
// positions or entries change. Blocks of nearly equal y compare as 0 and keep their relative
// order, and an empty handle sorts as if at y 0.
void CGameSceneManager::SortBoardBlocks() {
    Func::StableSort(m_oBoardBlockList, [](const eng::Ref<CBlock>& a_oLhs, const eng::Ref<CBlock>& a_oRhs) {
        const CBlock* lhs = a_oLhs.Get();
        const CBlock* rhs = a_oRhs.Get();
        const float lhsY = lhs ? lhs->Pos().y : 0, rhsY = rhs ? rhs->Pos().y : 0;
        if (CExtension::ExIsEquals(lhsY, rhsY)) return 0;
        return lhsY > rhsY ? -1 : 1;
    });
}

// True means nothing is in the way, which is also the answer for a null block. On false, the out
// pointer holds the highest obstacle; it is cleared first so that no earlier value survives.
bool CGameSceneManager::TryMoveBlock(CBlock* a_oBlock, CBlock** a_oOutBlock) const {
    if (a_oOutBlock) *a_oOutBlock = nullptr;
    if (!a_oBlock) return true;
    const STBoardBox box = a_oBlock->BoundingBox();
    const int end = GetBoardEndIndex();
    for (int i = 0; i < end; ++i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (!block || block == a_oBlock || !block->OffsetBoundingBox().Intersects(box)) continue;
        if (a_oOutBlock) *a_oOutBlock = block;
        return false;
    }
    return true;
}

// The block isn't added to any list or handle here; the caller has to do that. Null comes back
// when the pool, its object or the component is missing.
CBlock* CGameSceneManager::CreateBlock(eng::GameObject* a_oParent, EBlockType a_eBlockType,
                                       EBlockKinds a_eBlockKinds, const eng::Vec3& a_stPos,
                                       const eng::Vec3& a_stScale,
                                       const STSortingOrderInfo& a_stSortingOrderInfo) {
    eng::ObjectPool* pool = GetObjPool(std::string(KDefine::GS_KEY_BLOCK_OBJ_POOL));
    eng::GameObject* object = pool ? pool->Get(a_oParent) : nullptr;
    CBlock* block = object ? object->GetComponent<CBlock>() : nullptr;
    if (!block) return nullptr;
    eng::Transform* transform = object->transform();
    transform->SetLocalScale(a_stScale);
    transform->SetLocalPosition(a_stPos);
    transform->SetLocalRotation(0);
    // Pooled objects are reused, so state from the previous use is overwritten before the block is
    // handed out.
    block->IsBoardBlock = false;
    block->RestorePhysicsComponents();
    block->Reset(a_eBlockType, a_eBlockKinds, a_stSortingOrderInfo);
    block->StopMergeAnimation();
    // Written again so that the requested scale holds whatever Reset and StopMergeAnimation did to
    // it.
    transform->SetLocalScale(a_stScale);
    return block;
}

// Erasing shifts later entries and moves the end index, so this must not be called from inside an
// index loop over the board list.
void CGameSceneManager::DespawnBlock(CBlock* a_oBlock) {
    if (!a_oBlock) return;
    auto erase = [a_oBlock](BlockList& a_oList) {
        a_oList.erase(
            std::remove_if(a_oList.begin(), a_oList.end(),
                           [a_oBlock](const eng::Ref<CBlock>& a_oRef) { return a_oRef.Get() == a_oBlock; }),
            a_oList.end());
    };
    // All references go before the release, because the pool can hand the same object out again as
    // a different block.
    erase(m_oBoardBlockList);
    erase(m_oDropBoardBlockList);
    for (eng::Ref<CBlock>* handle : {&m_oShootBlock, &m_oReadyBlock, &m_oSpecialBlock}) {
        if (handle->Get() == a_oBlock) *handle = nullptr;
    }
    a_oBlock->IsMerging = a_oBlock->IsDropping = a_oBlock->IsRemoving = false;
    a_oBlock->IsBoardBlock = false;
    a_oBlock->StopMergeAnimation();
    if (eng::ObjectPool* pool = GetObjPool(std::string(KDefine::GS_KEY_BLOCK_OBJ_POOL)))
        pool->Release(a_oBlock->gameObject());
}
