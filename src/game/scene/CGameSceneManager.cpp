// The game scene's life: creation, set-up of a new or a saved game, the pause hook and
// the end hook.
#include "game/scene/CGameSceneManager.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ObjectPool.h"
#include "engine/resources/Resources.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CExtensionScene.h"
#include "framework/resources/CResManager.h"
#include "framework/resources/FuncObjPool.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/scene/FuncScene.h"
#include "framework/touch/CTouchDispatcher.h"
#include "game/base/FuncGame.h"
#include "game/block/FuncBlock.h"
#include "game/popup/CPriceShake.h"
#include "services/FuncServices.h"
#include "services/LogFunc.h"
#include "tables/CLanguage.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <algorithm>

namespace {

using CExtension::ExFindUnder;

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

// Accepts a null button, so the result of a failed lookup can be passed straight in. Unlike the
// template above, it wants the text on the named child itself.
eng::Text* ChildText(eng::Button* a_oButton) {
    if (!a_oButton) return nullptr;
    eng::GameObject* object = a_oButton->gameObject()->Find(KDefine::GS_OBJ_NAME_NUMBER_TEXT, false);
    return object ? object->GetComponent<eng::Text>() : nullptr;
}

} // namespace

void CGameSceneManager::Awake() {
    CSceneManager::Awake();
    SetupAwake();
}

void CGameSceneManager::Start() {
    CSceneManager::Start();
    // m_bIsSetup is set in SetupAwake, so a scene opened before the application was initialised
    // gets the base start and no game.
    if (m_bIsSetup) SetupStart();
}

void CGameSceneManager::OnDestroy() {
    CSceneManager::OnDestroy();
    IGameItemHost::ClearCurrent(&m_oItemHost);
    if (!m_bIsSetup || IsAppQuit) return;
    m_oBoostItemAAnimation.Kill();
    m_oBoostItemBAnimation.Kill();
    CGameInfoStorage* game = CGameInfoStorage::Instance();
    game->IsBuyBoostItemA = false;
    game->IsBuyBoostItemB = false;
}

void CGameSceneManager::OnApplicationQuit() {
    // Completions that the quit runs (tweens are completed on the way out) start nothing;
    // the board's slides end as the tweens do.
    IsAppQuit = true;
    CSceneManager::OnApplicationQuit();
    m_oBoard.EndSlides();
    SyncBlockViews(true);
}

void CGameSceneManager::OnApplicationPause(bool a_bIsPause) {
    CSceneManager::OnApplicationPause(a_bIsPause);
    if (!IsAlive()) return;
    // The leaderboard hears the score whenever the game leaves or regains the foreground.
    Func::UpdateScore(Score());
    if (!a_bIsPause) return;
    SaveGameInfo();
    if (m_oBoard.IsEnableUpdateBlockState()) ShowPausePopup();
}

void CGameSceneManager::OnReceiveNavigationEvent(ENavigationEventType a_eEventType) {
    if (a_eEventType == ENavigationEventType::BACK_KEY_DOWN) {
        if (IsAlive() && GameState() != EGameState::FINISH) OnTouchPauseMenuBtn();
        return;
    }
    CSceneManager::OnReceiveNavigationEvent(a_eEventType);
}

// --- set-up

void CGameSceneManager::SetupRootScene() {
    if (CanvasSize.x <= 0 || CanvasSize.y <= 0) SetupOffsets();
    CSceneManager::SetupRootScene();
}

void CGameSceneManager::SetupAwake() {
    if (!IsInit) return;
    m_bIsSetup = true;
    IGameItemHost::SetCurrent(&m_oItemHost);
    LogFunc::SendISceneLog(RootSceneName());
    m_oBoard.SetState(EGameState::READY);
    const std::string overlay(KDefine::B_SCENE_NAME_TOP_STATE);
    if (eng::Resources::Resolve("Scenes/" + overlay, {".json"}) &&
        !GetSubSceneManager<CSceneManager>(overlay))
        Func::LoadAdditiveScene(overlay);
    // The board draws the next values from the run's random numbers, launches its shots
    // from the launch row and asks the value table for the merge factors.
    m_oBoard.SetRandom([](int a_nMin, int a_nMax) { return eng::Random::Range(a_nMin, a_nMax); });
    m_oBoard.SetLaunchPos([this](float a_fPosX) {
        const eng::Vec3 pos = ReadyToBoard({a_fPosX, GetLaunchHeight(), 0});
        return STBoardVec{pos.x, pos.y, pos.z};
    });
    m_oBoard.SetMergeFactor(&MergeFactor);

    m_oBoardRoot = ExFindUnder(SubObjRoot.Get(), KDefine::GS_OBJ_NAME_BOARD_ROOT);
    m_oReadyRoot = ExFindUnder(SubObjRoot.Get(), KDefine::GS_OBJ_NAME_READY_ROOT);
    m_oBGRoot = ExFindUnder(SubObjRoot.Get(), KDefine::GS_OBJ_NAME_BG_ROOT);
    m_oReadyBlockPos = ExFindUnder(SubObjRoot.Get(), KDefine::GS_OBJ_NAME_READY_BLOCK_POS);
    m_oFX_CriticalHit = ExFindUnder(SubObjRoot.Get(), KDefine::GS_OBJ_NAME_FX_CRITICAL_HIT);
    if (eng::GameObject* panel = ExFindUnder(SubUIRoot.Get(), KDefine::GS_OBJ_NAME_TEST_PANEL))
        panel->SetActive(false);
}

void CGameSceneManager::SetupStart() {
    UpdateCoinUIState();
    SetupObjPools();
    SetupBGBlocks();
    SetupBoardBlocks();

    // The HUD.
    m_oNextBlockImg = ExFindUnder<eng::Image>(SubTopUIRoot.Get(), KDefine::GS_OBJ_NAME_NEXT_BLOCK_IMG);
    if (auto* pause = ExFindUnder<eng::Button>(SubBottomUIRoot.Get(), KDefine::GS_OBJ_NAME_PAUSE_BTN))
        pause->onClick().AddListener([self = eng::Ref<CGameSceneManager>(this)] {
            if (CGameSceneManager* manager = self.Get(); manager && manager->IsAlive())
                manager->OnTouchPauseMenuBtn();
        });
    m_oAdsBtn = ExFindUnder<eng::Button>(SubTopUIRoot.Get(), KDefine::GS_OBJ_NAME_ADS_BTN);
    m_oCoinBtn = ExFindUnder<eng::Button>(SubTopUIRoot.Get(), KDefine::GS_OBJ_NAME_COIN_BTN);
    m_oGameItemABtn = ExFindUnder<eng::Button>(SubBottomUIRoot.Get(), KDefine::GS_OBJ_NAME_ITEM_A_BTN);
    m_oGameItemBBtn = ExFindUnder<eng::Button>(SubBottomUIRoot.Get(), KDefine::GS_OBJ_NAME_ITEM_B_BTN);
    if (eng::Text* price = ChildText(m_oCoinBtn.Get())) {
        const int nPrice =
            CValueTable::Instance()->GetInt(std::string(KDefine::VT_KEY_BOOST_ITEM_B_PRICE), 0);
        price->SetText(fmt::format("{0}", nPrice));
        // Off for want of coins (UpdateUIState), a press shakes the price.
        m_oCoinBtn.Get()->gameObject()->AddComponent<CPriceShake>()->Init(price, [nPrice] {
            return !CGameInfoStorage::Instance()->IsBuyBoostItemB &&
                   CUserInfoStorage::Instance()->UserInfo().NumCoins() < nPrice;
        });
    }
    m_oScoreText = ExFindUnder<eng::Text>(SubTopUIRoot.Get(), KDefine::GS_OBJ_NAME_SCORE_TEXT);
    m_oBestScoreText = ExFindUnder<eng::Text>(SubTopUIRoot.Get(), KDefine::GS_OBJ_NAME_BEST_SCORE_TEXT);
    m_oBestScoreNoticeText =
        ExFindUnder<eng::Text>(SubTopUIRoot.Get(), KDefine::GS_OBJ_NAME_BEST_SCORE_NOTICE_TEXT);
    if (eng::Text* notice = m_oBestScoreNoticeText.Get()) notice->gameObject()->SetActive(false);
    m_oNumGameItemsAText = ChildText(m_oGameItemABtn.Get());
    m_oNumGameItemsBText = ChildText(m_oGameItemBBtn.Get());
    SetupGameItemBtns();
    m_oPrevGameItemATextFont = m_oNumGameItemsAText ? m_oNumGameItemsAText->font() : nullptr;
    m_oPrevGameItemBTextFont = m_oNumGameItemsBText ? m_oNumGameItemsBText->font() : nullptr;

    // The touch area of the board.
    if (auto* responder =
            ExFindUnder<CTouchDispatcher>(SubUIRoot.Get(), KDefine::GS_OBJ_NAME_TOUCH_RESPONDER)) {
        m_oTouchResponder = responder;
        eng::Ref<CGameSceneManager> self(this);
        responder->BeganCallback = [self](CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
            if (CGameSceneManager* manager = self.Get()) manager->OnTouchBegan(a_oSender, a_rEvent);
        };
        responder->MovedCallback = [self](CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
            if (CGameSceneManager* manager = self.Get()) manager->OnTouchMoved(a_oSender, a_rEvent);
        };
        responder->EndedCallback = [self](CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent) {
            if (CGameSceneManager* manager = self.Get()) manager->OnTouchEnded(a_oSender, a_rEvent);
        };
    }

    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    LogFunc::SendIScenePlayLog(user.NumCoins());
    if (IsEnableContinue()) {
        // The saved game is taken over; its files stay until the next save replaces them.
        RestoreGameInfo();
        SetupDefBlocks();
        ShowPausePopup();
    } else {
        user.RaiseSumPlayTimes();
        Func::SaveUserRecord();
        m_oPlayTimes = {0, 0, 0};
        ResetSavedGameInfo();
        ShowBoostItemPopup();
    }
    m_bIsBestScore = Score() >= user.BestScore();
    ResetLocalize();
    UpdateScoreUIState();
}

void CGameSceneManager::SetupObjPools() {
    CResManager* resources = CResManager::Instance();
    struct STPoolInfo {
        std::string_view m_oKey;
        std::string_view m_oPath;
        int m_nNumObjs;
    };
    // Each row gives one pool: the key it is fetched by, the prefab it copies and its object
    // count. A new kind of pooled object needs only a row here.
    const STPoolInfo pools[] = {
        {KDefine::GS_KEY_TEXT_OBJ_POOL, KDefine::GS_OBJ_PATH_TEXT, KDefine::GS_DEF_NUM_TEXT_OBJ},
        {KDefine::GS_KEY_BLOCK_OBJ_POOL, KDefine::GS_OBJ_PATH_BLOCK, KDefine::GS_DEF_NUM_BLOCK_OBJ},
        {KDefine::GS_KEY_DROP_PARTICLE_OBJ_POOL, KDefine::GS_OBJ_PATH_DROP_PARTICLE,
         KDefine::GS_DEF_NUM_DROP_PARTICLE_OBJ},
    };
    for (const STPoolInfo& info : pools)
        AddObjPool(
            std::string(info.m_oKey),
            Func::CreateObjPool(resources->GetPrefab(std::string(info.m_oPath)), nullptr, info.m_nNumObjs));
}

void CGameSceneManager::SetupBGBlocks() {
    for (int col = 0; col < KDefine::GS_NUM_BLOCKS_ON_ROW; ++col) {
        CBlock* block =
            CreateBlock(m_oBGRoot.Get(), EBlockType::BG, EBlockKinds::NORMAL, {Board::ColumnX(col), 0, 0},
                        KDefine::B_SCALE_NORMAL, KDefine::GS_SORTING_INFO_BG_BLOCK);
        if (!block) continue;
        block->RemovePhysicsComponents();
        m_oBGBlockList.emplace_back(block);
    }
}

void CGameSceneManager::SetupBoardBlocks() {
    eng::GameObject* board = m_oBoardRoot.Get();
    for (int row = 0; row < KDefine::GS_MAX_NUM_BLOCKS_ON_COL; ++row) {
        for (int col = 0; col < KDefine::GS_NUM_BLOCKS_ON_ROW; ++col) {
            CBlock* cell = CreateBlock(board, EBlockType::BOARD, EBlockKinds::NORMAL,
                                       {Board::ColumnX(col), Board::RowY(row), 0}, KDefine::B_SCALE_NORMAL,
                                       KDefine::GS_SORTING_INFO_BOARD_BLOCK);
            if (!cell) continue;
            cell->SetEnableBlind(row == KDefine::GS_MAX_NUM_BLOCKS_ON_COL - 1);
            cell->SetEnableOutline(true);
            cell->RemovePhysicsComponents();
        }
    }
    m_oBoard.SetupFloor(KDefine::GS_DEF_NUM_BOARD_BLOCKS_ON_COL);
    for (int id : m_oBoard.BoardList()) {
        CBlock* cell = CreateBlockView(id, KDefine::GS_SORTING_INFO_BOARD_BG_BLOCK);
        if (!cell) continue;
        cell->SetEnableOutline(false);
        cell->RemovePhysicsComponents();
        // The floor is not drawn: the frame's lower edge is the ground (a faint row
        // under it read as a row left unfinished).
        if (eng::SpriteRenderer* face = cell->m_oBlockSprite.Get())
            face->SetColor(KDefine::GS_COLOR_FLOOR_BLOCK);
    }
    if (IsEnableContinue()) RestoreBoardBlocks(CBoardInfoStorage::Instance()->BoardInfo());
}

void CGameSceneManager::SetupDefBlocks() {
    CBlock* ready = CreateReadyBlock();
    if (!ready) return;
    m_oReadyBlock = ready;
    ready->RemovePhysicsComponents();
    ready->transform()->SetLocalScale({KDefine::GS_SCALE_READY_BLOCK, KDefine::GS_SCALE_READY_BLOCK, 1});
    ready->gameObject()->SetActive(CGameInfoStorage::Instance()->IsBuyBoostItemB);
    m_oBoard.SetupShots(CGameInfoStorage::Instance()->IsBuyBoostItemA);
    PlayBoardEvents();
}

void CGameSceneManager::ResetLocalize() {
    const bool isThai = CAppInfoStorage::Instance()->AppInfo().Language() == CLanguage::THAI;
    // Starts from the stored original font, not the one on display, so switching to Thai and back
    // ends with exactly the first font. The Thai font is chosen in the weight of that original.
    auto fontOf = [isThai](const std::shared_ptr<const eng::Font>& a_oPrevFont) {
        return isThai ? CResManager::Instance()->GetFontInWeightOf(std::string(KDefine::G_FONT_PATH_THAI),
                                                                   a_oPrevFont.get())
                      : a_oPrevFont;
    };
    if (eng::Text* text = m_oNumGameItemsAText.Get()) text->SetFont(fontOf(m_oPrevGameItemATextFont));
    if (eng::Text* text = m_oNumGameItemsBText.Get()) text->SetFont(fontOf(m_oPrevGameItemBTextFont));
    UpdateGameItemUIState();
}

void CGameSceneManager::OnMessage(std::string_view a_oName, const std::any& a_oArg) {
    CSceneManager::OnMessage(a_oName, a_oArg);
    // Before set-up there are no stored fonts or count texts to refresh, so the message is left to
    // the base class.
    if (a_oName == KDefine::U_FUNC_NAME_RESET_LOCALIZE && m_bIsSetup) ResetLocalize();
}
