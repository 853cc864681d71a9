// The game scene manager's side of the popups: the continue offer and its removal, the
// game over, the celebration, the ready popup, the pause popups and the boost choice
// with its two presentations.
//
// Each popup answers through a handler here, which closes the popup before it opens the
// next one, so the next popup becomes the top of the navigation stack and keeps game
// time stopped. Completions that run after the application began to quit, or after the
// scene began to go, start nothing new.
#include "game/scene/CGameSceneManager.h"

#include "data/storage/CGameInfoStorage.h"
#include "engine/core/Transform.h"
#include "engine/time/Tween.h"
#include "foundation/CExtension.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/CResManager.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/schedule/FuncTimed.h"
#include "framework/sound/CSndManager.h"
#include "game/menu/CMainMenuController.h"
#include "game/menu/FuncMenu.h"
#include "game/popup/CBoostItemPopup.h"
#include "game/popup/CCelebrationPopup.h"
#include "game/popup/CGameOverPopup.h"
#include "game/popup/CPauseMenuPopup.h"
#include "game/popup/CPausePopup.h"
#include "game/popup/CReadyPopup.h"
#include "game/popup/CRetryPopup.h"
#include "game/popup/GameServices.h"
#include "game/popup/KGamePopupDefine.h"
#include "game/records/FuncGameHistory.h"

namespace {

// The popup from its template at the centre of the reference screen under the root.
template <typename T>
T* CreateGamePopup(std::string_view a_oName, std::string_view a_oTemplate,
                   const eng::Ref<eng::GameObject>& a_oRoot) {
    // The local keeps hold of the template while CreatePopup works with the bare pointer.
    auto prefab = CResManager::Instance()->GetPrefab(std::string(a_oTemplate));
    return Func::CreatePopup<T>(std::string(a_oName), prefab.get(), a_oRoot.Get(),
                                KDefine::B_POS_MIDDLE_CENTER);
}

// A popup that was closed but is still waiting for its destruction does not count, so it does not
// hold back the next one in the same frame.
bool HasChild(const eng::Ref<eng::GameObject>& a_oRoot, std::string_view a_oName) {
    eng::GameObject* root = a_oRoot.Get();
    if (!root) return false;
    for (std::size_t i = 0; i < root->childCount(); ++i) {
        eng::GameObject* child = root->child(i);
        if (child->name() == a_oName && !child->IsBeingDestroyed()) return true;
    }
    return false;
}

} // namespace

void CGameSceneManager::InstallGamePlayInfo() {
    eng::Ref<CGameSceneManager> self(this);
    GameServices::SetGamePlayInfoProvider([self] {
        GameServices::STGamePlayInfo info;
        if (CGameSceneManager* manager = self.Get()) {
            info.m_nScore = manager->Score();
            info.m_nBestBlockType = static_cast<int>(manager->BestBlockType());
            info.m_fPlayTime = manager->m_fPlayTime;
            info.m_oPlayTimes = manager->m_oPlayTimes;
        }
        return info;
    });
    GameServices::SetCoinUIUpdater([self] {
        if (CGameSceneManager* manager = self.Get()) manager->UpdateCoinUIState();
    });
    Func::SetMainBtnScoreGetter([self]() -> std::int64_t {
        CGameSceneManager* manager = self.Get();
        return manager ? manager->Score() : 0;
    });
    // Leaving a running game for the title through the menu pays its bonus and reports it.
    CMainMenuController::SetExitGameHandler([self] {
        CGameSceneManager* manager = self.Get();
        if (!manager) return;
        const int bonus = GameServices::NumBonusCoins(manager->Score());
        if (bonus > 0) GameServices::AddCoins(bonus);
        GameServices::LogSceneResult();
        Func::AddGameToHistory(manager->Score(), static_cast<int>(manager->BestBlockType()));
    });
}

// --- continue

void CGameSceneManager::ShowRetryPopup() {
    if (!IsAlive()) return;
    InstallGamePlayInfo();
    m_oBoard.SetState(EGameState::PAUSE);
    UpdateCoinUIState();
    auto* popup = CreateGamePopup<CRetryPopup>(KDefine::GS_OBJ_NAME_RETRY_POPUP,
                                               KDefine::GS_OBJ_PATH_RETRY_POPUP, PopupUIRoot);
    if (!popup) return;
    eng::Ref<CGameSceneManager> self(this);
    popup->Init(m_nRetryTimes, [self](CRetryPopup* a_oSender, ERetryPopupCallbackType a_eType) {
        if (CGameSceneManager* manager = self.Get()) manager->OnReceiveRetryPopupCallback(a_oSender, a_eType);
    });
    popup->ShowPopup(nullptr, nullptr);
}

void CGameSceneManager::OnReceiveRetryPopupCallback(CRetryPopup* a_oSender,
                                                    ERetryPopupCallbackType a_eCallbackType) {
    if (a_oSender) a_oSender->ClosePopup();
    if (!IsAlive()) return;
    if (a_eCallbackType == ERetryPopupCallbackType::CANCEL) {
        ShowGameOverPopup();
        return;
    }
    if (a_eCallbackType != ERetryPopupCallbackType::ADS && a_eCallbackType != ERetryPopupCallbackType::COIN)
        return;
    const std::vector<int> blocks = m_oBoard.TakeContinueBlocks();
    UpdateCoinUIState();
    for (int block : blocks) {
        if (CBlock* view = BlockView(block)) view->SetEnableRemove(true);
    }
    // Game time: the removal begins once the offer has let go of the clock.
    Func::LateCallFunc(this, KDefine::GS_DELAY_RETRY_REMOVE,
                       [blocks](CComponent* a_oComponent, const Func::TimedParams&) {
                           auto* manager = static_cast<CGameSceneManager*>(a_oComponent);
                           if (manager->IsAlive()) manager->HandleRetryPopupCallback(blocks);
                       });
}

void CGameSceneManager::HandleRetryPopupCallback(const std::vector<int>& a_oBlockList) {
    CSndManager::Instance()->PlayFXSnd(std::string(KDefine::GS_SND_PATH_GAME_ITEM_USE));
    StartBlockRemoveAnimation(a_oBlockList, [](CGameSceneManager* a_oManager) {
        a_oManager->m_fPlayTime = 0;
        a_oManager->ResumePlayState();
        a_oManager->m_nRetryTimes += 1;
        // Saved with the continue just used, so a resumed game keeps the right count.
        a_oManager->SaveGameInfo();
    });
}

void CGameSceneManager::StartBlockRemoveAnimation(const std::vector<int>& a_oBlockList,
                                                  RemoveCallback a_oCallback) {
    for (int block : a_oBlockList) {
        if (CBlock* view = BlockView(block)) view->StartRemoveAnimation();
    }
    Func::LateCallFunc(
        this, KDefine::GS_DELAY_BLOCK_REMOVE,
        [a_oBlockList, callback = std::move(a_oCallback)](CComponent* a_oComponent,
                                                          const Func::TimedParams&) {
            auto* manager = static_cast<CGameSceneManager*>(a_oComponent);
            if (!manager->IsAlive()) return;
            // The blocks leave the board; those over the gaps fall.
            manager->m_oBoard.RemoveBlocks(a_oBlockList);
            manager->PlayBoardEvents();
            if (callback) callback(manager);
        },
        true);
}

// --- game over

void CGameSceneManager::ShowGameOverPopup() {
    if (GameState() == EGameState::FINISH || !IsAlive()) return;
    InstallGamePlayInfo();
    m_oBoard.SetState(EGameState::FINISH);
    Func::AddGameToHistory(Score(), static_cast<int>(BestBlockType()));
    ResetSavedGameInfo();
    UpdateCoinUIState();
    Func::LateCallFunc(this, [](CComponent* a_oComponent, const Func::TimedParams&) {
        auto* manager = static_cast<CGameSceneManager*>(a_oComponent);
        if (!manager->IsAlive()) return;
        auto* popup = CreateGamePopup<CGameOverPopup>(KDefine::GS_OBJ_NAME_GAME_OVER_POPUP,
                                                      KDefine::GS_OBJ_PATH_GAME_OVER_POPUP, TopmostUIRoot);
        if (!popup) return;
        popup->Init(manager->Score());
        popup->ShowPopup(nullptr, nullptr);
    });
}

// --- celebration and ready

void CGameSceneManager::ShowCelebrationPopup(EBlockType a_eBlockType, int a_nScore) {
    if (!IsAlive()) return;
    InstallGamePlayInfo();
    auto* popup = CreateGamePopup<CCelebrationPopup>(KDefine::GS_OBJ_NAME_CELEBRATION_POPUP,
                                                     KDefine::GS_OBJ_PATH_CELEBRATION_POPUP, TopmostUIRoot);
    if (!popup) return;
    popup->Init(a_nScore, a_eBlockType,
                [self = eng::Ref<CGameSceneManager>(this)](CCelebrationPopup* a_oSender) {
                    if (CGameSceneManager* manager = self.Get())
                        manager->OnReceiveCelebrationPopupCallback(a_oSender);
                });
    popup->ShowPopup(nullptr, nullptr);
}

void CGameSceneManager::OnReceiveCelebrationPopupCallback(CCelebrationPopup* a_oSender) {
    m_oBoard.StartCelebrationCooldown();
    if (a_oSender) a_oSender->ClosePopup();
    if (IsAlive()) ShowReadyPopup();
}

void CGameSceneManager::ShowReadyPopup() {
    if (!IsAlive()) return;
    auto* popup = CreateGamePopup<CReadyPopup>(KDefine::GS_OBJ_NAME_READY_POPUP,
                                               KDefine::GS_OBJ_PATH_READY_POPUP, PopupUIRoot);
    if (!popup) return;
    popup->Init([self = eng::Ref<CGameSceneManager>(this)](CReadyPopup* a_oSender) {
        if (CGameSceneManager* manager = self.Get()) manager->OnReceiveReadyPopupCallback(a_oSender);
    });
    popup->ShowPopup(nullptr, nullptr);
}

void CGameSceneManager::OnReceiveReadyPopupCallback(CReadyPopup* a_oSender) {
    // The state is resumed before the popup closes, so the board is ready to run as soon as game
    // time is released.
    if (IsAlive()) ResumePlayState();
    if (a_oSender) a_oSender->ClosePopup();
}

// --- pause popups

void CGameSceneManager::ShowPausePopup() {
    StorePlayTime();
    if (!IsAlive() || !IsEnableShowPausePopup()) return;
    InstallGamePlayInfo();
    auto* popup = CreateGamePopup<CPausePopup>(KDefine::GS_OBJ_NAME_PAUSE_POPUP,
                                               KDefine::GS_OBJ_PATH_PAUSE_POPUP, PopupUIRoot);
    if (!popup) return;
    popup->Init(
        [self = eng::Ref<CGameSceneManager>(this)](CPausePopup* a_oSender, EPausePopupCallbackType a_eType) {
            if (CGameSceneManager* manager = self.Get())
                manager->OnReceivePausePopupCallback(a_oSender, a_eType);
        });
    popup->ShowPopup(nullptr, nullptr);
}

bool CGameSceneManager::IsEnableShowPausePopup() const {
    // A game that is over has nothing to pause (its result has paid the bonus already).
    if (GameState() == EGameState::FINISH) return false;
    // No pause popup over another game popup: the continue offer and the game over keep
    // the screen too, whatever state the game is in.
    for (std::string_view name :
         {KDefine::GS_OBJ_NAME_READY_POPUP, KDefine::GS_OBJ_NAME_PAUSE_POPUP,
          KDefine::GS_OBJ_NAME_PAUSE_MENU_POPUP, KDefine::GS_OBJ_NAME_BOOST_ITEM_POPUP,
          KDefine::GS_OBJ_NAME_GAME_ITEM_USE_POPUP, KDefine::GS_OBJ_NAME_GAME_ITEM_STORE_POPUP,
          KDefine::GS_OBJ_NAME_RETRY_POPUP}) {
        if (HasChild(PopupUIRoot, name)) return false;
    }
    return !HasChild(TopmostUIRoot, KDefine::GS_OBJ_NAME_CELEBRATION_POPUP) &&
           !HasChild(TopmostUIRoot, KDefine::GS_OBJ_NAME_GAME_OVER_POPUP);
}

void CGameSceneManager::OnTouchPauseMenuBtn() {
    StorePlayTime();
    if (!IsAlive() || GameState() == EGameState::FINISH) return;
    InstallGamePlayInfo();
    auto* popup = CreateGamePopup<CPauseMenuPopup>(KDefine::GS_OBJ_NAME_PAUSE_MENU_POPUP,
                                                   KDefine::GS_OBJ_PATH_PAUSE_MENU_POPUP, PopupUIRoot);
    if (!popup) return;
    popup->Init(Score(), [self = eng::Ref<CGameSceneManager>(this)](CPausePopup* a_oSender,
                                                                    EPausePopupCallbackType a_eType) {
        if (CGameSceneManager* manager = self.Get()) manager->OnReceivePausePopupCallback(a_oSender, a_eType);
    });
    popup->ShowPopup(nullptr, nullptr);
}

void CGameSceneManager::OnReceivePausePopupCallback(CPausePopup* a_oSender,
                                                    EPausePopupCallbackType a_eCallbackType) {
    if (a_eCallbackType == EPausePopupCallbackType::CONTINUE) {
        if (a_oSender) a_oSender->ClosePopup();
        // A resumed game that nobody touched yet goes on through the ready popup.
        if (IsAlive() && GameState() == EGameState::READY) ShowReadyPopup();
        return;
    }
    if (a_oSender) a_oSender->ClosePopup();
    if (!IsAlive()) return;
    m_oBoard.SetState(EGameState::PAUSE);
    ResetSavedGameInfo();
    const std::string_view scene = a_eCallbackType == EPausePopupCallbackType::RETRY
                                       ? KDefine::B_SCENE_NAME_GAME
                                       : KDefine::B_SCENE_NAME_TITLE;
    CSceneLoader::Instance()->LoadScene(std::string(scene));
}

// --- boost choice and presentations

void CGameSceneManager::ShowBoostItemPopup() {
    if (!IsAlive()) return;
    InstallGamePlayInfo();
    auto* popup = CreateGamePopup<CBoostItemPopup>(KDefine::GS_OBJ_NAME_BOOST_ITEM_POPUP,
                                                   KDefine::GS_OBJ_PATH_BOOST_ITEM_POPUP, PopupUIRoot);
    if (!popup) {
        OnReceiveBoostItemPopupCallback(nullptr);
        return;
    }
    popup->Init([self = eng::Ref<CGameSceneManager>(this)](CBoostItemPopup* a_oSender) {
        if (CGameSceneManager* manager = self.Get()) manager->OnReceiveBoostItemPopupCallback(a_oSender);
    });
    popup->ShowPopup(nullptr, nullptr);
}

void CGameSceneManager::OnReceiveBoostItemPopupCallback(CBoostItemPopup*) {
    // The popup answers from its destruction: not when the whole scene is going.
    if (!IsAlive() || gameObject()->IsBeingDestroyed() || GameState() != EGameState::READY) return;
    m_oBoard.SetState(EGameState::PLAY);
    SetupDefBlocks();
    if (CBlock* ready = m_oReadyBlock.Get()) ready->gameObject()->SetActive(false);
    const CGameInfoStorage* storage = CGameInfoStorage::Instance();
    if (storage->IsBuyBoostItemA)
        StartBoostItemAAnimation();
    else if (storage->IsBuyBoostItemB)
        StartBoostItemBAnimation();
}

void CGameSceneManager::StartBoostItemAAnimation() {
    CBlock* shot = BlockView(m_oBoard.ShotBlock());
    if (!shot || !IsAlive()) return;
    m_oBoard.SetState(EGameState::PAUSE);
    eng::Transform* transform = shot->gameObject()->transform();
    const eng::Vec3 pos = transform->localPosition();
    transform->SetLocalScale({0, 0, 0});
    transform->SetPosition({0, 0, transform->position().z});
    const float duration = KDefine::U_DEF_DURATION_ANIMATION;
    const eng::Vec3 peak = KDefine::B_SCALE_NORMAL * 1.25f;
    m_oBoostItemAAnimation.Kill();
    m_oBoostItemAAnimation =
        eng::Sequence::Create()
            .AppendInterval(duration)
            .Append(eng::Tween::LocalScale(transform, peak, duration).SetEase(eng::Ease::OutBack))
            .AppendInterval(duration)
            .SetUnscaled()
            .OnComplete([self = eng::Ref<CGameSceneManager>(this), pos] {
                CGameSceneManager* manager = self.Get();
                CBlock* block = manager ? manager->BlockView(manager->m_oBoard.ShotBlock()) : nullptr;
                if (!manager || !manager->IsAlive()) return;
                if (!block) {
                    manager->OnCompleteBoostItemAAnimation();
                    return;
                }
                eng::Transform* shot = block->gameObject()->transform();
                manager->m_oBoostItemAAnimation.Kill();
                manager->m_oBoostItemAAnimation =
                    eng::Sequence::Create()
                        .Append(eng::Tween::LocalScale(shot, KDefine::B_SCALE_NORMAL,
                                                       2 * KDefine::U_DEF_DURATION_ANIMATION))
                        .Join(eng::Tween::LocalMove(shot, pos, 2 * KDefine::U_DEF_DURATION_ANIMATION))
                        .SetUnscaled()
                        .OnComplete([self] {
                            if (CGameSceneManager* m = self.Get(); m && m->IsAlive())
                                m->OnCompleteBoostItemAAnimation();
                        });
            });
}

// Either passes control on to boost B or resumes play; PAUSE, set at the start of A, lasts until
// one of the two has run its course.
void CGameSceneManager::OnCompleteBoostItemAAnimation() {
    m_oBoostItemAAnimation.Kill();
    if (CGameInfoStorage::Instance()->IsBuyBoostItemB)
        StartBoostItemBAnimation();
    else
        ResumePlayState();
}

void CGameSceneManager::StartBoostItemBAnimation() {
    CBlock* ready = m_oReadyBlock.Get();
    if (!ready || !IsAlive()) return;
    m_oBoard.SetState(EGameState::PAUSE);
    ready->gameObject()->SetActive(true);
    eng::Transform* transform = ready->gameObject()->transform();
    const eng::Vec3 scale = transform->localScale();
    transform->SetLocalScale({0, 0, 0});
    m_oBoostItemBAnimation.Kill();
    m_oBoostItemBAnimation =
        eng::Sequence::Create()
            .AppendInterval(KDefine::U_DEF_DURATION_ANIMATION)
            .Append(eng::Tween::LocalScale(transform, scale, KDefine::U_DEF_DURATION_ANIMATION)
                        .SetEase(eng::Ease::OutBack))
            .SetUnscaled()
            .OnComplete([self = eng::Ref<CGameSceneManager>(this)] {
                if (CGameSceneManager* manager = self.Get(); manager && manager->IsAlive())
                    manager->OnCompleteBoostItemBAnimation();
            });
}

void CGameSceneManager::OnCompleteBoostItemBAnimation() {
    m_oBoostItemBAnimation.Kill();
    // The last step of either path through B, and the one that ends the PAUSE set when the
    // presentation began.
    ResumePlayState();
}
