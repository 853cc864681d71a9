// Merges, falls, combos and the score.
//
// A merge runs in two steps: MergeBoardBlock marks the block and its equal neighbours and
// slides them together (a wait, then a 0.15 s move on game time); the slide's end applies
// the merge in OnCompleteMergeAnimation, which lets blocks over gaps fall and looks for
// the next merge. Each running merge is kept in m_oMergeInfoList with the cells its blocks
// held before the slide, so a save in the middle of it can put them back there.
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/KDataDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/CExtension.h"
#include "foundation/Func.h"
#include "framework/sound/CSndManager.h"
#include "game/base/FuncGame.h"
#include "game/block/FuncBlock.h"
#include "game/hud/CText.h"
#include "game/scene/CGameSceneManager.h"
#include "services/EVibrateType.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace {

constexpr float kDurationVibrate = 0.05f;

// The factor of n neighbours (1 to 3) from the value table; a missing or bad factor (not
// a power of two) is logged and replaced by 2^n.
std::int64_t MergeFactor(int a_nNumNearBlocks) {
    static const std::string keys[] = {std::string(KDefine::VT_KEY_SCORE_MULTIPLY_VALUE_01),
                                       std::string(KDefine::VT_KEY_SCORE_MULTIPLY_VALUE_02),
                                       std::string(KDefine::VT_KEY_SCORE_MULTIPLY_VALUE_03)};
    const int index = std::clamp(a_nNumNearBlocks, 1, 3) - 1;
    const std::int64_t factor = CValueTable::Instance()->GetInt(keys[index], 0);
    if (factor >= 1 && (factor & (factor - 1)) == 0) return factor;
    Func::ShowLogError("merge factor {0} is {1}, not a power of two; using {2}", keys[index], factor,
                       std::int64_t{1} << (index + 1));
    return std::int64_t{1} << (index + 1);
}

} // namespace

void CGameSceneManager::StartDropBlock(CBlock* a_oBlock) {
    if (!a_oBlock) return;
    a_oBlock->IsDropping = true;
    for (const eng::Ref<CBlock>& falling : m_oDropBoardBlockList) {
        if (falling.Get() == a_oBlock) return;
    }
    m_oDropBoardBlockList.emplace_back(a_oBlock);
}

void CGameSceneManager::MergeBoardBlock(CBlock* a_oBlock, float a_fDelay) {
    if (!a_oBlock) return;
    BlockList nearBlocks;
    std::vector<eng::Vec3> nearPositions;
    const std::array<eng::Vec3, 3> points = GetNearBoardBlockPositions(a_oBlock);
    for (const eng::Vec3& point : points) {
        CBlock* near = FindBoardBlock(point, a_oBlock->BlockType);
        if (!near || near == a_oBlock || near->IsMerging || near->IsDropping) continue;
        nearBlocks.emplace_back(near);
    }

    if (nearBlocks.empty()) {
        if (IsEnableDropBlock(a_oBlock)) StartDropBlock(a_oBlock);
        const bool isBusy = !m_oDropBoardBlockList.empty() || FindMergeBoardBlock();
        GameState = isBusy ? EGameState::MERGE : EGameState::PLAY;
        a_oBlock->SetPos(Func::GetBlockBoardPos(a_oBlock->Pos(), TotalWidth));
        m_stShootBlockVelocity =
            isBusy ? eng::Vec3{} : KDefine::GS_DEF_VELOCITY_SHOOT_BLOCK + m_stShootBlockExtraVelocity;
        if (!isBusy) m_bIsSaveRequested = true;
        return;
    }

    STMergeInfo info;
    info.m_oBlock = a_oBlock;
    info.m_stBlockPos = a_oBlock->Pos();
    CBlock* first = nearBlocks.front().Get();
    const STBoardBox firstBox = first->BoundingBox();
    for (const eng::Ref<CBlock>& near : nearBlocks) {
        near->IsMerging = true;
        nearPositions.push_back(near->Pos());
    }
    a_oBlock->IsMerging = true;
    GameState = EGameState::MERGE;
    info.m_oNearBlockList = nearBlocks;
    info.m_oNearPosList = nearPositions;

    // The block moves down onto its only neighbour when that one is below it; otherwise
    // the neighbours come to the block.
    eng::Sequence slide = eng::Sequence::Create().AppendInterval(a_fDelay);
    const float duration = KDefine::GS_DURATION_MERGE_ANIMATION;
    if (nearBlocks.size() == 1 && firstBox.Contains(points[2])) {
        a_oBlock->StopMergeAnimation();
        slide.Append(eng::Tween::LocalMove(a_oBlock->transform(), first->Pos(), duration));
    } else {
        bool isFirst = true;
        for (const eng::Ref<CBlock>& near : nearBlocks) {
            near->StopMergeAnimation();
            eng::Tween move = eng::Tween::LocalMove(near->transform(), info.m_stBlockPos, duration);
            if (isFirst)
                slide.Append(std::move(move));
            else
                slide.Join(std::move(move));
            isFirst = false;
        }
    }
    eng::Ref<CGameSceneManager> self(this);
    eng::Ref<CBlock> block(a_oBlock);
    slide.AppendCallback([self, block, nearBlocks, nearPositions] {
        CGameSceneManager* manager = self.Get();
        if (manager && block) manager->OnCompleteMergeAnimation(block.Get(), nearBlocks, nearPositions);
    });
    info.m_oAnimation = slide;
    m_oMergeInfoList.push_back(std::move(info));
}

void CGameSceneManager::OnCompleteMergeAnimation(CBlock* a_oBlock, const BlockList& a_oNearBlockList,
                                                 const std::vector<eng::Vec3>&) {
    m_oMergeInfoList.erase(
        std::remove_if(m_oMergeInfoList.begin(), m_oMergeInfoList.end(),
                       [a_oBlock](const STMergeInfo& a_rInfo) { return a_rInfo.m_oBlock.Get() == a_oBlock; }),
        m_oMergeInfoList.end());
    if (!IsAlive() || !a_oBlock) return;
    const int numNear = static_cast<int>(a_oNearBlockList.size());
    const std::int64_t merged = static_cast<std::int64_t>(a_oBlock->BlockType) * MergeFactor(numNear);
    const auto value = static_cast<EBlockType>(
        std::min<std::int64_t>(merged, static_cast<std::int64_t>(EBlockType::BLOCK_TYPE_Z)));

    m_nCombo += 1;
    m_fLeftComboTime = KDefine::GS_MAX_TIME_COMBO;
    CSndManager* sounds = CSndManager::Instance();
    sounds->PlayFXSnd(fmt::format(fmt::runtime(KDefine::GS_SND_PATH_FORMAT_COMBO),
                                  std::min(m_nCombo, KDefine::GS_MAX_NUM_COMBO_SNDS)),
                      sounds->FXSndsVolume());
    sounds->Vibrate(kDurationVibrate, EVibrateType::IMPACT, EVibrateStyle::LIGHT, 1.0f);

    // The score takes the merged value before the cap, saturating.
    Score = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(Score) + merged, INT_MAX));
    CreateScoreText(a_oBlock->Pos(), static_cast<int>(std::min<std::int64_t>(merged, INT_MAX)));
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    if (Score > user.BestScore()) {
        if (!m_bIsBestScore) {
            m_bIsBestScore = true;
            sounds->PlayFXSnd(std::string(KDefine::GS_SND_PATH_BEST_SCORE), sounds->FXSndsVolume());
            StartBestScoreAnimation();
        }
        user.SetBestScore(Score);
        Func::SaveUserRecord();
    }
    UpdateScoreUIState();

    const EBlockType prevBestBlockType = BestBlockType;
    if (value >= KDefine::GS_MIN_BLOCK_TYPE_ADD_F) AddBlockType(EBlockType::BLOCK_TYPE_F);
    if (value >= KDefine::GS_MIN_BLOCK_TYPE_ADD_G) AddBlockType(EBlockType::BLOCK_TYPE_G);
    if (value >= KDefine::GS_MIN_BLOCK_TYPE_CELEBRATION && value > prevBestBlockType &&
        CExtension::ExIsEquals(m_fLeftCelebrationTime, 0.0f))
        ShowCelebrationPopup(value);
    BestBlockType = std::max(BestBlockType, value);

    a_oBlock->IsMerging = false;
    a_oBlock->StartMergeAnimation();
    a_oBlock->Reset(value, a_oBlock->BlockKinds, a_oBlock->SortingOrderInfo);
    for (const eng::Ref<CBlock>& near : a_oNearBlockList) {
        if (CBlock* block = near.Get()) DespawnBlock(block);
    }
    if (IsEnableDropBlock(a_oBlock))
        StartDropBlock(a_oBlock);
    else
        MergeBoardBlock(a_oBlock, KDefine::GS_DELAY_COMBO_MERGE_ANIMATION);
    for (const eng::Ref<CBlock>& falling : FindDropableBoardBlocks())
        StartDropBlock(falling.Get());
}

CGameSceneManager::BlockList CGameSceneManager::FindDropableBoardBlocks() const {
    BlockList collected;
    for (int i = GetBlockRangeEndIndex() - 1; i >= 0; --i) {
        CBlock* block = m_oBoardBlockList[i].Get();
        if (block && IsEnableDropBlock(block)) collected.emplace_back(block);
    }
    BlockList result = collected;
    for (const eng::Ref<CBlock>& block : collected) {
        const eng::Vec3 pos = block->Pos();
        for (const eng::Ref<CBlock>& above :
             GetBoardBlocksOnCol({pos.x, pos.y + KDefine::GS_PITCH_BLOCK, pos.z}))
            result.push_back(above);
    }
    return result;
}

void CGameSceneManager::UpdateDropBoardBlockState(float a_fDeltaTime) {
    if (m_oDropBoardBlockList.empty()) return;
    Func::StableSort(m_oDropBoardBlockList,
                     [](const eng::Ref<CBlock>& a_oLhs, const eng::Ref<CBlock>& a_oRhs) {
                         const float lhsY = a_oLhs ? a_oLhs->Pos().y : 0, rhsY = a_oRhs ? a_oRhs->Pos().y : 0;
                         if (CExtension::ExIsEquals(lhsY, rhsY)) return 0;
                         return lhsY > rhsY ? -1 : 1;
                     });
    for (int i = static_cast<int>(m_oDropBoardBlockList.size()) - 1; i >= 0; --i) {
        CBlock* block = m_oDropBoardBlockList[i].Get();
        if (!block) continue;
        const eng::Vec3 pos = block->Pos();
        const CBlock* below = FindBoardBlock({pos.x, pos.y - KDefine::GS_PITCH_BLOCK, pos.z});
        const bool isWait =
            below && below != block && below->IsDropping && pos.y - below->Pos().y < KDefine::GS_PITCH_BLOCK;
        if (!isWait) block->SetPos(pos - KDefine::GS_VELOCITY_DROP_BLOCK * a_fDeltaTime);

        CBlock* hit = nullptr;
        if (TryMoveBlock(block, &hit) || hit->IsDropping) continue;
        const eng::Vec3 hitPos = hit->Pos();
        block->SetPos(
            Func::GetBlockBoardPos({block->Pos().x, hitPos.y + KDefine::GS_PITCH_BLOCK, 0}, TotalWidth));
        if (!hit->IsMerging) {
            block->IsDropping = false;
            m_oDropBoardBlockList.erase(m_oDropBoardBlockList.begin() + i);
            MergeBoardBlock(block, KDefine::GS_DELAY_MERGE_ANIMATION);
        }
        break;
    }
}

CText* CGameSceneManager::CreateFloatingText(const eng::Vec3& a_stPos, const std::string& a_oString,
                                             ETextType a_eTextType) {
    eng::GameObject* board = m_oBoardRoot.Get();
    eng::GameObject* canvas = SubObjectCanvasRoot.Get();
    if (!board || !canvas) return nullptr;
    const std::string key(KDefine::GS_KEY_TEXT_OBJ_POOL);
    eng::ObjectPool* pool = GetObjPool(key);
    if (!pool) return nullptr;
    // The texts are drawn by the object canvas above the board, at the board position.
    const eng::Vec3 pos = canvas->transform()->WorldToLocal(board->transform()->LocalToWorld(a_stPos));
    CText* text = SpawnObj<CText>(key, {pos.x, pos.y, 0}, KDefine::B_SCALE_NORMAL, {0, 0, 0});
    if (!text) return nullptr;
    text->gameObject()->SetParent(canvas);
    text->transform()->SetLocalPosition({pos.x, pos.y, 0});
    text->Reset(a_oString, a_eTextType);
    eng::Ref<CGameSceneManager> self(this);
    // Only the handle is captured: the callback fits in place, a text makes no allocation.
    text->StartMoveAnimation([self](CText* a_oText) {
        if (CGameSceneManager* manager = self.Get(); manager && !IsAppQuit)
            manager->DespawnObj(std::string(KDefine::GS_KEY_TEXT_OBJ_POOL), a_oText->gameObject());
    });
    return text;
}

CText* CGameSceneManager::CreateScoreText(const eng::Vec3& a_stPos, int a_nScore) {
    return CreateFloatingText(a_stPos, fmt::format(fmt::runtime(KDefine::GS_FORMAT_SCORE), a_nScore),
                              ETextType::SCORE);
}

CText* CGameSceneManager::CreateCoinText(const eng::Vec3& a_stPos, int a_nNumCoins) {
    return CreateFloatingText(a_stPos, fmt::format(fmt::runtime(KDefine::GS_FORMAT_NUM_COINS), a_nNumCoins),
                              ETextType::COIN);
}
