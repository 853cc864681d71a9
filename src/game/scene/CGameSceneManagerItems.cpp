// The game scene manager's side of the game items and of boost B during play: the HUD's
// item buttons and boost B buttons, the item shop and the aiming layer, and the removal
// an item makes.
//
// An item acts only on a board at rest: the shot waits in PLAY, nothing merges and
// nothing falls but possibly the coin block. Item B takes only a resting number block;
// a block that merges, falls or is about to be removed counts as an empty cell.
#include "game/scene/CGameSceneManager.h"

#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/sound/CSndManager.h"
#include "game/base/FuncGame.h"
#include "game/block/FuncBlock.h"
#include "game/board/BoardValues.h"
#include "game/item/CGameItemStorePopup.h"
#include "game/item/CGameItemUsePopup.h"
#include "game/item/FuncGameItem.h"
#include "game/item/KGameItemDefine.h"
#include "services/FuncServices.h"
#include "services/LogFunc.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

namespace {

template <typename T>
T* CreateItemPopup(std::string_view a_oName, std::string_view a_oTemplate, eng::GameObject* a_oRoot) {
    auto prefab = CResManager::Instance()->GetPrefab(std::string(a_oTemplate));
    return Func::CreatePopup<T>(std::string(a_oName), prefab.get(), a_oRoot, KDefine::B_POS_MIDDLE_CENTER);
}

void SetItemBtnImage(eng::Button* a_oButton, std::string_view a_oSpriteName) {
    auto* image = a_oButton ? a_oButton->gameObject()->GetComponent<eng::Image>() : nullptr;
    if (image) image->SetSprite(CResManager::Instance()->GetSprite(std::string(a_oSpriteName)));
}

bool IsRestingNumberBlock(const STBoardBlock* a_oBlock) {
    return a_oBlock && a_oBlock->m_eKind == EBlockKinds::NORMAL && Board::IsNumberValue(a_oBlock->m_eValue) &&
           a_oBlock->IsIdle() && !a_oBlock->m_bIsRemoving;
}

int BoostItemBPrice() {
    return CValueTable::Instance()->GetInt(std::string(KDefine::VT_KEY_BOOST_ITEM_B_PRICE), 0);
}

} // namespace

// The scene lives and is not going: popups that answer from their destruction do
// nothing when a scene unload destroys them.
static bool IsLive(const CGameSceneManager* a_oManager) {
    return a_oManager->IsAlive() && !a_oManager->gameObject()->IsBeingDestroyed();
}

void CGameSceneManager::SetupGameItemBtns() {
    eng::Ref<CGameSceneManager> self(this);
    auto bind = [&self](eng::Button* a_oButton, void (CGameSceneManager::*a_pHandler)()) {
        if (!a_oButton) return;
        a_oButton->onClick().AddListener([self, a_pHandler] {
            if (CGameSceneManager* manager = self.Get(); manager && IsLive(manager)) (manager->*a_pHandler)();
        });
    };
    bind(m_oGameItemABtn.Get(), &CGameSceneManager::OnTouchGameItemABtn);
    bind(m_oGameItemBBtn.Get(), &CGameSceneManager::OnTouchGameItemBBtn);
    bind(m_oCoinBtn.Get(), &CGameSceneManager::OnTouchCoinBtn);
    bind(m_oAdsBtn.Get(), &CGameSceneManager::OnTouchAdsBtn);
}

eng::Button* CGameSceneManager::GetGameItemBtn(EGameItemType a_eItemType) const {
    if (a_eItemType == EGameItemType::ITEM_A) return m_oGameItemABtn.Get();
    if (a_eItemType == EGameItemType::ITEM_B) return m_oGameItemBBtn.Get();
    return nullptr;
}

int CGameSceneManager::GetNumGameItems(EGameItemType a_eItemType) {
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    if (a_eItemType == EGameItemType::ITEM_A) return user.NumGameItemsA();
    if (a_eItemType == EGameItemType::ITEM_B) return user.NumGameItemsB();
    return 0;
}

// --- boost B during play

bool CGameSceneManager::CItemHost::IsItemHostLive() const {
    return IsLive(&m_rGame);
}

void CGameSceneManager::CItemHost::RefreshItemHud() {
    m_rGame.UpdateCoinUIState();
    m_rGame.UpdateGameItemUIState();
}

int CGameSceneManager::FreeItemBuyTimes(EGameItemType a_eItemType) const {
    if (a_eItemType == EGameItemType::ITEM_A) return m_oFreeItemBuyTimes[0];
    if (a_eItemType == EGameItemType::ITEM_B) return m_oFreeItemBuyTimes[1];
    return 0;
}

void CGameSceneManager::AddFreeItemBuyTime(EGameItemType a_eItemType) {
    if (a_eItemType == EGameItemType::ITEM_A) ++m_oFreeItemBuyTimes[0];
    if (a_eItemType == EGameItemType::ITEM_B) ++m_oFreeItemBuyTimes[1];
}

bool CGameSceneManager::IsBoardAtRestForItem() const {
    return GameState() == EGameState::PLAY && m_oBoard.IsEnableShoot() && !m_oBoard.HasMerges();
}

void CGameSceneManager::OnTouchCoinBtn() {
    CGameInfoStorage* storage = CGameInfoStorage::Instance();
    if (GameState() != EGameState::PLAY && GameState() != EGameState::MERGE) return;
    const int price = BoostItemBPrice();
    if (storage->IsBuyBoostItemB || price < 0 || CUserInfoStorage::Instance()->UserInfo().NumCoins() < price)
        return;
    m_oBoard.SetState(EGameState::PAUSE);
    storage->IsBuyBoostItemB = true;
    Func::UpdateNumCoins(-price);
    UpdateUIState();
    // The preview takes the placeholder's place at once.
    if (eng::Image* placeholder = m_oNextBlockImg.Get()) placeholder->gameObject()->SetActive(false);
    UpdateCoinUIState();
    ShowReadyPopup();
    StartBoostItemBAnimation();
}

void CGameSceneManager::OnTouchAdsBtn() {
    if (GameState() != EGameState::PLAY && GameState() != EGameState::MERGE) return;
    if (CGameInfoStorage::Instance()->IsBuyBoostItemB || !Func::IsLoadGameRewardAds()) return;
    m_ePrevGameState = GameState();
    m_oBoard.SetState(EGameState::PAUSE);
    m_bIsWatchRewardAds = false;
    eng::Ref<CGameSceneManager> self(this);
    Func::ShowRewardAds(
        EAdsType::APP_LOVIN,
        [self](CAdsManager*, const STAdsRewardInfo&, bool a_bIsSuccess) {
            if (CGameSceneManager* manager = self.Get()) manager->m_bIsWatchRewardAds = a_bIsSuccess;
        },
        [self](CAdsManager* a_oSender) {
            if (CGameSceneManager* manager = self.Get()) manager->OnCloseRewardAds(a_oSender);
        });
}

void CGameSceneManager::OnCloseRewardAds(CAdsManager*) {
    m_fAdsSkipTime = KDefine::GS_DELTA_TIME_ADS;
    if (!IsLive(this) || GameState() != EGameState::PAUSE) return;
    if (!m_bIsWatchRewardAds) {
        m_oBoard.SetState(m_ePrevGameState);
        return;
    }
    CGameInfoStorage::Instance()->IsBuyBoostItemB = true;
    UpdateUIState();
    if (eng::Image* placeholder = m_oNextBlockImg.Get()) placeholder->gameObject()->SetActive(false);
    ShowReadyPopup();
    StartBoostItemBAnimation();
}

// --- item buttons

void CGameSceneManager::OnTouchGameItemABtn() {
    // Only on a board at rest: the shot waits and nothing merges.
    if (!IsBoardAtRestForItem()) return;
    if (GetNumGameItems(EGameItemType::ITEM_A) <= 0)
        ShowGameItemStorePopup(EGameItemType::ITEM_A);
    else if (Board::IsNumberValue(m_oBoard.FindMinValue()))
        ShowGameItemUsePopup(m_oGameItemABtn.Get(), EGameItemType::ITEM_A, true);
}

void CGameSceneManager::OnTouchGameItemBBtn() {
    if (!IsBoardAtRestForItem()) return;
    if (GetNumGameItems(EGameItemType::ITEM_B) <= 0)
        ShowGameItemStorePopup(EGameItemType::ITEM_B);
    else if (Board::IsNumberValue(m_oBoard.FindMinValue()))
        ShowGameItemUsePopup(m_oGameItemBBtn.Get(), EGameItemType::ITEM_B, true);
}

void CGameSceneManager::ShowGameItemUsePopup(eng::Button* a_oItemBtn, EGameItemType a_eItemType,
                                             bool a_bIsShowStorePopup) {
    if (!IsLive(this)) return;
    if (GetNumGameItems(a_eItemType) <= 0) {
        if (a_bIsShowStorePopup) ShowGameItemStorePopup(a_eItemType);
        return;
    }
    if (a_eItemType == EGameItemType::ITEM_A) {
        for (int block : m_oBoard.FindBlocksOfValue(m_oBoard.FindMinValue()))
            if (CBlock* view = BlockView(block)) view->SetEnableRemove(true);
    }
    SetItemBtnImage(a_oItemBtn, KDefine::GS_IMG_PATH_GAME_ITEM_BTN_SELECT);
    auto* popup =
        CreateItemPopup<CGameItemUsePopup>(KDefine::GS_OBJ_NAME_GAME_ITEM_USE_POPUP,
                                           KDefine::GS_OBJ_PATH_GAME_ITEM_USE_POPUP, PopupUIRoot.Get());
    if (!popup) return;
    popup->Init(a_oItemBtn, a_eItemType,
                [self = eng::Ref<CGameSceneManager>(this)](CGameItemUsePopup* a_oSender,
                                                           EGameItemType a_eType, const eng::Vec3& a_stPos) {
                    if (CGameSceneManager* manager = self.Get())
                        manager->OnReceiveGameItemUsePopupCallback(a_oSender, a_eType, a_stPos);
                });
    popup->ShowPopup(nullptr, nullptr);
}

void CGameSceneManager::ShowGameItemStorePopup(EGameItemType a_eItemType) {
    if (!IsLive(this)) return;
    auto* popup =
        CreateItemPopup<CGameItemStorePopup>(KDefine::GS_OBJ_NAME_GAME_ITEM_STORE_POPUP,
                                             KDefine::GS_OBJ_PATH_GAME_ITEM_STORE_POPUP, PopupUIRoot.Get());
    if (!popup) return;
    popup->Init(a_eItemType, [self = eng::Ref<CGameSceneManager>(this)](CGameItemStorePopup* a_oSender,
                                                                        EGameItemType a_eType) {
        if (CGameSceneManager* manager = self.Get())
            manager->OnReceiveGameItemStorePopupCallback(a_oSender, a_eType);
    });
    popup->ShowPopup(nullptr, nullptr);
}

void CGameSceneManager::OnReceiveGameItemStorePopupCallback(CGameItemStorePopup* a_oSender,
                                                            EGameItemType a_eItemType) {
    if (a_oSender) a_oSender->ClosePopup();
    // The board ran while the shop closed: it must still be at rest.
    if (!IsLive(this) || !IsBoardAtRestForItem()) return;
    const bool isUsable = a_eItemType == EGameItemType::ITEM_A
                              ? Board::IsNumberValue(m_oBoard.FindMinValue())
                              : a_eItemType == EGameItemType::ITEM_B && !m_oBoard.FindNormalBlocks().empty();
    if (isUsable) ShowGameItemUsePopup(GetGameItemBtn(a_eItemType), a_eItemType, false);
}

void CGameSceneManager::OnReceiveGameItemUsePopupCallback(CGameItemUsePopup* a_oSender,
                                                          EGameItemType a_eItemType,
                                                          const eng::Vec3& a_stPos) {
    if (!IsLive(this)) return;
    std::vector<int> blocks;
    if (a_eItemType == EGameItemType::ITEM_B) {
        eng::GameObject* board = m_oBoardRoot.Get();
        const eng::Vec3 pos = board ? board->transform()->WorldToLocal(a_stPos) : eng::Vec3{};
        const int block = board ? m_oBoard.FindBlockAt({pos.x, pos.y, pos.z}) : -1;
        // An empty cell, the coin block or a block on the move: the layer stays.
        if (!IsRestingNumberBlock(m_oBoard.Block(block))) return;
        blocks.push_back(block);
    } else if (a_eItemType == EGameItemType::ITEM_A) {
        const EBlockType min = m_oBoard.FindMinValue();
        if (!Board::IsNumberValue(min)) return;
        blocks = m_oBoard.FindBlocksOfValue(min);
    } else {
        if (a_oSender) a_oSender->ClosePopup();
        const std::vector<int>& list = m_oBoard.BoardList();
        for (int i = 0; i < m_oBoard.BlockRangeEnd(); ++i)
            if (CBlock* view = BlockView(list[std::size_t(i)])) view->SetEnableRemove(false);
        SetItemBtnImage(m_oGameItemABtn.Get(), KDefine::GS_IMG_PATH_GAME_ITEM_BTN_NORMAL);
        SetItemBtnImage(m_oGameItemBBtn.Get(), KDefine::GS_IMG_PATH_GAME_ITEM_BTN_NORMAL);
        return;
    }
    if (a_oSender) a_oSender->IsEnable = false;
    // Marked, so a save during the removal leaves them out.
    m_oBoard.MarkRemoving(blocks);
    CSndManager::Instance()->PlayFXSnd(std::string(KDefine::GS_SND_PATH_GAME_ITEM_USE));
    eng::Ref<CGameItemUsePopup> sender(a_oSender);
    StartBlockRemoveAnimation(blocks, [sender, a_eItemType](CGameSceneManager* a_oManager) {
        LogFunc::SendCItemUseLog(Func::GetGameItemName(a_eItemType));
        a_oManager->OnCompleteBlockRemoveAnimation(sender.Get(), a_eItemType);
    });
}

void CGameSceneManager::OnCompleteBlockRemoveAnimation(CGameItemUsePopup* a_oSender,
                                                       EGameItemType a_eItemType) {
    if (a_oSender) a_oSender->ClosePopup();
    SetItemBtnImage(m_oGameItemABtn.Get(), KDefine::GS_IMG_PATH_GAME_ITEM_BTN_NORMAL);
    SetItemBtnImage(m_oGameItemBBtn.Get(), KDefine::GS_IMG_PATH_GAME_ITEM_BTN_NORMAL);
    // The stock never goes below 0; the record is saved.
    if (GetNumGameItems(a_eItemType) > 0) Func::UpdateNumGameItems(a_eItemType, -1);
    UpdateGameItemUIState();
    // The blocks above the gaps fall: the board runs in MERGE until it is at rest, and is
    // saved then. With nothing to fall it is at rest now: the saved game follows the
    // removal, as the stock already has.
    if (GameState() == EGameState::PLAY && !m_oBoard.DropList().empty())
        ResumePlayState();
    else
        m_bIsSaveRequested = true;
}
