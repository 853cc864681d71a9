// The next block and its value list, and the coin block: its timer, placement and
// collection.
#include "data/storage/CGameInfoStorage.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "foundation/CExtension.h"
#include "framework/sound/CSndManager.h"
#include "game/base/FuncGame.h"
#include "game/block/FuncBlock.h"
#include "game/scene/CGameSceneManager.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <algorithm>

// Picks the values of new blocks and brings coin blocks onto the board. ResetBlock draws from
// m_oBlockTypeList, which AddBlockType extends without repeats, so adding a value twice does not
// raise its odds; merges add higher values as they are reached. UpdateSpecialBlockState counts the
// time without a coin block and, in PLAY, sends one down through the same falling list as other
// blocks. m_oSpecialBlock allows one coin block at a time, and CollectSpecialBlock clears it and
// restarts the count.
void CGameSceneManager::AddBlockType(EBlockType a_eBlockType) {
    if (std::find(m_oBlockTypeList.begin(), m_oBlockTypeList.end(), a_eBlockType) == m_oBlockTypeList.end())
        m_oBlockTypeList.push_back(a_eBlockType);
}

void CGameSceneManager::ResetBlock(CBlock* a_oBlock, EBlockKinds a_eBlockKinds, bool a_bIsStart) {
    if (!a_oBlock) return;
    const int index = eng::Random::Range(0, static_cast<int>(m_oBlockTypeList.size()));
    const bool isBoostA = CGameInfoStorage::Instance()->IsBuyBoostItemA;
    // An empty list falls back to the lowest listed choice, BLOCK_TYPE_A, and the drawn index is
    // then not used.
    EBlockType value = m_oBlockTypeList.empty() ? EBlockType::BLOCK_TYPE_A : m_oBlockTypeList[index];
    EBlockKinds kind = a_eBlockKinds;
    // The start overrides apply only when a_bIsStart is set, and boost A wins over
    // m_eStartBlockType. Raising BestBlockType along with the boost keeps merges up to that value
    // from counting as new bests.
    if (a_bIsStart && (isBoostA || m_eStartBlockType != EBlockType::NONE)) {
        kind = EBlockKinds::NORMAL;
        if (isBoostA) {
            value = EBlockType::BLOCK_TYPE_I;
            BestBlockType = std::max(BestBlockType, EBlockType::BLOCK_TYPE_I);
        } else {
            value = m_eStartBlockType;
        }
    }
    a_oBlock->Reset(value, kind, a_oBlock->SortingOrderInfo);
    a_oBlock->SetEnableShadow(a_oBlock == m_oReadyBlock.Get());
}

CBlock* CGameSceneManager::CreateReadyBlock() {
    // The preview stands on its place, which follows the top bar's preview slot.
    eng::GameObject* place = m_oReadyBlockPos.Get();
    if (!place) return nullptr;
    return CreateBlock(place, EBlockType::BLOCK_TYPE_A, EBlockKinds::NORMAL, {}, KDefine::B_SCALE_NORMAL,
                       KDefine::GS_SORTING_INFO_READY_BLOCK);
}

void CGameSceneManager::UpdateSpecialBlockState(float a_fDeltaTime) {
    if (m_oSpecialBlock)
        m_fSpecialBlockSkipTime = 0;
    else
        m_fSpecialBlockSkipTime += a_fDeltaTime;
    // The time also runs during SHOOT and MERGE, but a block is placed only in PLAY, so one that
    // falls due in the middle of a merge appears when the board is at rest again.
    if (GameState != EGameState::PLAY || m_oSpecialBlock) return;
    if (m_fSpecialBlockSkipTime < KDefine::GS_DELTA_TIME_SPECIAL_BLOCK &&
        !CExtension::ExIsEquals(m_fSpecialBlockSkipTime, KDefine::GS_DELTA_TIME_SPECIAL_BLOCK))
        return;
    // The last of the lowest columns.
    int col = 0;
    float height = GetBoardColHeight(0);
    for (int i = 1; i < KDefine::GS_NUM_BLOCKS_ON_ROW; ++i) {
        const float colHeight = GetBoardColHeight(i);
        // Equal heights move the choice to the right: for heights 2, 1, 3, 1, 4 the column goes
        // from 0 to 1 and then to 3.
        if (colHeight < height || CExtension::ExIsEquals(colHeight, height)) {
            col = i;
            height = colHeight;
        }
    }
    CBlock* coin = CreateSpecialBlock(
        {Func::GetBlockBoardPosX(col, TotalWidth), height + KDefine::GS_HEIGHT_BLOCK, 0}, EBlockKinds::COIN);
    // After a failed creation the elapsed time is kept, so the next PLAY frame tries again.
    if (!coin) return;
    m_oSpecialBlock = coin;
    m_oBoardBlockList.emplace_back(coin);
    StartDropBlock(coin);
    SortBoardBlocks();
}

CBlock* CGameSceneManager::CreateSpecialBlock(const eng::Vec3& a_stPos, EBlockKinds a_eBlockKinds) {
    CBlock* block = CreateBlock(m_oBoardRoot.Get(), EBlockType::BOARD, a_eBlockKinds, a_stPos,
                                KDefine::B_SCALE_NORMAL, KDefine::GS_SORTING_INFO_SPECIAL_BLOCK);
    if (block) block->StopMergeAnimation();
    return block;
}

void CGameSceneManager::CollectSpecialBlock(CBlock* a_oBlock) {
    // Cleared here so that UpdateSpecialBlockState starts counting towards the next coin block.
    m_oSpecialBlock = nullptr;
    m_fSpecialBlockSkipTime = 0;
    CSndManager::Instance()->PlayFXSnd(std::string(KDefine::GS_SND_PATH_GET_COIN),
                                       KDefine::GS_SND_VOLUME_GET_COIN);
    // A missing or negative table value pays nothing rather than taking coins away.
    const int coins = std::max(0, CValueTable::Instance()->GetInt(std::string(KDefine::VT_KEY_NUM_COINS), 0));
    NumCoins += coins;
    Func::UpdateNumCoins(coins, false);
    // The text needs the block's position, so it is made before the block is despawned.
    CreateCoinText(a_oBlock->Pos(), coins);
    UpdateCoinUIState();
    DespawnBlock(a_oBlock);
}
