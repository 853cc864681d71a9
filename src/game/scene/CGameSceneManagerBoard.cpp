// The views of the board model's blocks and the board's events: one pooled CBlock per
// model block, made when the model makes the block, placed where the model has it after
// each frame, and given back when the block leaves the board.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ObjectPool.h"
#include "engine/time/Tween.h"
#include "framework/schedule/FuncTimed.h"
#include "framework/sound/CSndManager.h"
#include "game/scene/CGameSceneManager.h"

#include <algorithm>

namespace {

eng::Vec3 ToVec3(const STBoardVec& a_stPos) {
    return {a_stPos.x, a_stPos.y, a_stPos.z};
}

} // namespace

CBlock* CGameSceneManager::BlockView(int a_nBlock) const {
    if (a_nBlock < 0 || a_nBlock >= static_cast<int>(m_oBlockViews.size())) return nullptr;
    return m_oBlockViews[std::size_t(a_nBlock)].Get();
}

int CGameSceneManager::NumHeldBlocks() const {
    int count = static_cast<int>(m_oBGBlockList.size()) + (m_oReadyBlock ? 1 : 0) +
                KDefine::GS_NUM_BLOCKS_ON_ROW * KDefine::GS_MAX_NUM_BLOCKS_ON_COL;
    for (const eng::Ref<CBlock>& view : m_oBlockViews)
        count += view ? 1 : 0;
    return count;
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

CBlock* CGameSceneManager::CreateBlockView(int a_nBlock, const STSortingOrderInfo& a_stSortingOrderInfo) {
    const STBoardBlock* model = m_oBoard.Block(a_nBlock);
    if (!model) return nullptr;
    CBlock* view = CreateBlock(m_oBoardRoot.Get(), model->m_eValue, model->m_eKind, ToVec3(model->m_stPos),
                               KDefine::B_SCALE_NORMAL, a_stSortingOrderInfo);
    SetBlockView(a_nBlock, view);
    return view;
}

void CGameSceneManager::SetBlockView(int a_nBlock, CBlock* a_oView) {
    if (a_nBlock < 0) return;
    const std::size_t slot = std::size_t(a_nBlock);
    if (m_oBlockViews.size() <= slot) {
        m_oBlockViews.resize(slot + 1);
        m_oSyncedBlocks.resize(slot + 1);
    }
    m_oBlockViews[slot] = a_oView;
    m_oSyncedBlocks[slot] = STSynced{};
}

void CGameSceneManager::ReleaseBlockView(int a_nBlock) {
    CBlock* view = BlockView(a_nBlock);
    SetBlockView(a_nBlock, nullptr);
    DespawnView(view);
}

void CGameSceneManager::DespawnView(CBlock* a_oBlock) {
    if (!a_oBlock) return;
    a_oBlock->IsBoardBlock = false;
    a_oBlock->StopMergeAnimation();
    if (eng::ObjectPool* pool = GetObjPool(std::string(KDefine::GS_KEY_BLOCK_OBJ_POOL)))
        pool->Release(a_oBlock->gameObject());
}

void CGameSceneManager::SyncBlockViews(bool a_bIsAll) {
    if (!a_bIsAll) {
        m_oBoard.ForEachMovingBlock([this](int a_nBlock) { SyncBlockView(a_nBlock); });
        return;
    }
    for (int id = 0; id < m_oBoard.BlockLimit(); ++id)
        SyncBlockView(id);
}

void CGameSceneManager::SyncBlockView(int a_nBlock) {
    const STBoardBlock* block = m_oBoard.Block(a_nBlock);
    if (!block || a_nBlock >= static_cast<int>(m_oSyncedBlocks.size())) return;
    STSynced& synced = m_oSyncedBlocks[std::size_t(a_nBlock)];
    if (synced.m_bIsPlaced && synced.m_stPos == block->m_stPos) return;
    CBlock* view = m_oBlockViews[std::size_t(a_nBlock)].Get();
    if (!view) return;
    synced = {block->m_stPos, true};
    const eng::Vec3 pos = ToVec3(block->m_stPos);
    if (view->Pos() != pos) view->SetPos(pos);
}

void CGameSceneManager::CreateShotView(const STBoardEventInfo& a_rEvent) {
    CBlock* ready = m_oReadyBlock.Get();
    if (!ready) return;
    const eng::Vec3 scale = ready->transform()->localScale();
    CBlock* shot = CreateBlock(m_oBoardRoot.Get(), a_rEvent.m_eValue, EBlockKinds::NORMAL,
                               ToVec3(a_rEvent.m_stPos), scale, KDefine::GS_SORTING_INFO_SHOOT_BLOCK);
    if (!shot) return;
    SetBlockView(a_rEvent.m_nBlock, shot);
    shot->SetEnableOutline(false);
    shot->StopMergeAnimation();
    eng::Transform* transform = shot->transform();
    transform->SetLocalScale(scale);
    if (!a_rEvent.m_bIsFlag) return;
    transform->SetLocalScale({0, 0, 1});
    eng::Tween::LocalScale(transform, KDefine::B_SCALE_NORMAL,
                           KDefine::GS_DURATION_SHOOT_BLOCK_SCALE_ANIMATION)
        .SetEase(eng::Ease::OutBack)
        .SetUnscaled();
}

CBlock* CGameSceneManager::CreateReadyBlock() {
    // The preview stands on its place, which follows the top bar's preview slot.
    eng::GameObject* place = m_oReadyBlockPos.Get();
    if (!place) return nullptr;
    return CreateBlock(place, EBlockType::BLOCK_TYPE_A, EBlockKinds::NORMAL, {}, KDefine::B_SCALE_NORMAL,
                       KDefine::GS_SORTING_INFO_READY_BLOCK);
}

// --- named operations

int CGameSceneManager::PlaceBlock(int a_nCol, int a_nRow, EBlockType a_eValue, EBlockKinds a_eKinds) {
    if (a_nCol < 0 || a_nCol >= KDefine::GS_NUM_BLOCKS_ON_ROW || a_nRow < 0 ||
        a_nRow >= KDefine::GS_MAX_NUM_BLOCKS_ON_COL)
        return -1;
    const int id = m_oBoard.Place(a_nCol, a_nRow, a_eValue, a_eKinds);
    if (CBlock* view = CreateBlockView(id, KDefine::GS_SORTING_INFO_SHOOT_BLOCK)) view->IsBoardBlock = true;
    return id;
}

void CGameSceneManager::MergeAsLanded(int a_nBlock) {
    m_oBoard.MergeAsLanded(a_nBlock);
    PlayBoardEvents();
}

void CGameSceneManager::DropBlock(int a_nBlock) {
    m_oBoard.Drop(a_nBlock);
}

void CGameSceneManager::RemoveBlocks(const std::vector<int>& a_oBlocks) {
    m_oBoard.RemoveBlocks(a_oBlocks);
    PlayBoardEvents();
}

void CGameSceneManager::PlaceShot(EBlockType a_eValue, float a_fPosX, float a_fPosY) {
    m_oBoard.PlaceShot(a_eValue, {a_fPosX, a_fPosY, 0});
    if (CBlock* shot = BlockView(m_oBoard.ShotBlock())) {
        shot->Reset(a_eValue, EBlockKinds::NORMAL, shot->SortingOrderInfo);
        shot->SetPos({a_fPosX, a_fPosY, 0});
    }
}

// --- events

void CGameSceneManager::PlayBoardEvents() {
    while (m_oBoard.HasEvents()) {
        for (const STBoardEventInfo& event : m_oBoard.TakeEvents())
            PlayBoardEvent(event);
    }
}

void CGameSceneManager::PlayBoardEvent(const STBoardEventInfo& a_rEvent) {
    switch (a_rEvent.m_eType) {
    case EBoardEvent::LANDED: {
        CSndManager* sounds = CSndManager::Instance();
        sounds->PlayFXSnd(std::string(KDefine::GS_SND_PATH_SHOOT), sounds->FXSndsVolume());
        if (CBlock* shot = BlockView(a_rEvent.m_nBlock)) {
            shot->IsBoardBlock = true;
            shot->SetEnableOutline(true);
        }
        SyncBlockView(a_rEvent.m_nBlock);
        break;
    }
    case EBoardEvent::SHOT_CREATED:
        CreateShotView(a_rEvent);
        break;
    case EBoardEvent::NEXT_DRAWN:
        if (CBlock* ready = m_oReadyBlock.Get()) {
            ready->Reset(a_rEvent.m_eValue, EBlockKinds::NORMAL, ready->SortingOrderInfo);
            ready->SetEnableShadow(true);
        }
        break;
    case EBoardEvent::MERGE_STARTED:
        if (a_rEvent.m_bIsFlag) {
            if (CBlock* block = BlockView(a_rEvent.m_nBlock)) block->StopMergeAnimation();
        } else {
            for (int i = 0; i < a_rEvent.m_nNumNear; ++i)
                if (CBlock* near = BlockView(a_rEvent.m_oNear[std::size_t(i)])) near->StopMergeAnimation();
        }
        break;
    case EBoardEvent::MERGED:
        OnMerged(a_rEvent);
        SyncBlockView(a_rEvent.m_nBlock);
        break;
    case EBoardEvent::COIN_CREATED:
        if (CBlock* coin = CreateBlockView(a_rEvent.m_nBlock, KDefine::GS_SORTING_INFO_SPECIAL_BLOCK))
            coin->StopMergeAnimation();
        break;
    case EBoardEvent::COIN_COLLECTED:
        OnCoinCollected(a_rEvent);
        break;
    case EBoardEvent::BLOCK_REMOVED:
        ReleaseBlockView(a_rEvent.m_nBlock);
        break;
    case EBoardEvent::OVERFLOW:
        StorePlayTime();
        Func::LateCallFunc(this, KDefine::GS_DELAY_OVERFLOW,
                           [](CComponent* a_oComponent, const Func::TimedParams&) {
                               static_cast<CGameSceneManager*>(a_oComponent)->OnBoardOverflow();
                           });
        break;
    case EBoardEvent::REST:
        m_bIsSaveRequested = true;
        break;
    case EBoardEvent::FELL:
        SyncBlockView(a_rEvent.m_nBlock);
        break;
    }
}
