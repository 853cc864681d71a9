// What the board's merges and coin block do in the scene: the merge's sounds, the score
// and its floating "+N", the new best score, the celebration, the merged block's burst;
// the coin block's sound, wallet and "+N".
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/KDataDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Func.h"
#include "framework/sound/CSndManager.h"
#include "game/base/FuncGame.h"
#include "game/hud/CText.h"
#include "game/scene/CGameSceneManager.h"
#include "services/EVibrateType.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <algorithm>
#include <climits>
#include <fmt/format.h>

namespace {

// Carries a landed block through as many merges as it can reach and returns the board to rest.
// MergeBoardBlock either starts a slide or, with no equal neighbour left, decides between MERGE
// and PLAY. The slide's end calls OnCompleteMergeAnimation, which scores, changes the value and
// calls MergeBoardBlock again or hands blocks to m_oDropBoardBlockList. UpdateDropBoardBlockState
// moves that list each frame and sends each landed block back to MergeBoardBlock. IsMerging and
// IsDropping keep one block from being claimed by two of these steps.
constexpr float kDurationVibrate = 0.05f;

eng::Vec3 ToVec3(const STBoardVec& a_stPos) {
    return {a_stPos.x, a_stPos.y, a_stPos.z};
}

} // namespace

void CGameSceneManager::OnMerged(const STBoardEventInfo& a_rEvent) {
    CSndManager* sounds = CSndManager::Instance();
    sounds->PlayFXSnd(fmt::format(fmt::runtime(KDefine::GS_SND_PATH_FORMAT_COMBO),
                                  std::min(a_rEvent.m_nCombo, KDefine::GS_MAX_NUM_COMBO_SNDS)),
                      sounds->FXSndsVolume());
    sounds->Vibrate(kDurationVibrate, EVibrateType::IMPACT, EVibrateStyle::LIGHT, 1.0f);

    CreateScoreText(ToVec3(a_rEvent.m_stPos),
                    static_cast<int>(std::min<std::int64_t>(a_rEvent.m_nMerged, INT_MAX)));
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    if (a_rEvent.m_nScore > user.BestScore()) {
        if (!m_bIsBestScore) {
            m_bIsBestScore = true;
            sounds->PlayFXSnd(std::string(KDefine::GS_SND_PATH_BEST_SCORE), sounds->FXSndsVolume());
            StartBestScoreAnimation();
        }
        user.SetBestScore(a_rEvent.m_nScore);
        Func::SaveUserRecord();
    }
    UpdateScoreUIState();
    if (a_rEvent.m_bIsFlag) ShowCelebrationPopup(a_rEvent.m_eValue, a_rEvent.m_nScore);

    if (CBlock* block = BlockView(a_rEvent.m_nBlock)) {
        block->StartMergeAnimation();
        block->Reset(a_rEvent.m_eValue, block->BlockKinds, block->SortingOrderInfo);
    }
}

void CGameSceneManager::OnCoinCollected(const STBoardEventInfo& a_rEvent) {
    CSndManager::Instance()->PlayFXSnd(std::string(KDefine::GS_SND_PATH_GET_COIN),
                                       KDefine::GS_SND_VOLUME_GET_COIN);
    const int coins = std::max(0, CValueTable::Instance()->GetInt(std::string(KDefine::VT_KEY_NUM_COINS), 0));
    m_nNumCoins += coins;
    Func::UpdateNumCoins(coins, false);
    CreateCoinText(ToVec3(a_rEvent.m_stPos), coins);
    UpdateCoinUIState();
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
