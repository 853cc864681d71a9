#pragma once
// The game scene "02.GameScene": the view and the glue of a game. The rules run in the
// board model (game/board/CBoardModel); this manager sends the player's touches and keys
// to it, steps it with the frame's time, plays what it reports (tweens, sounds, floating
// texts, particles, popups) and keeps one CBlock per model block, placed where the model
// has it. It keeps the game's own counters (play times, coins collected, continues), the
// HUD, sets a new or a saved game up, saves the running game, and answers the popups that
// interrupt a game (continue offer, game over, celebration, ready, pause, boost choice).
//
// Board positions are in board units in the frame of the board root: x to the right,
// y up from the base line, columns at x = 126 + 117 c, rows at y = 58.5 + 117 r.
//
// Completions (tweens, late calls) check IsAppQuit and the scene's own life before they
// act, so a run that quits mid-merge starts nothing new.
#include "data/records/EBlockKinds.h"
#include "data/records/EBlockType.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/PointerEvent.h"
#include "framework/scene/CSceneManager.h"
#include "game/base/EGameItemType.h"
#include "game/base/EPopupCallbackType.h"
#include "game/base/ETextType.h"
#include "game/base/KGameDefine.h"
#include "game/block/CBlock.h"
#include "game/board/CBoardModel.h"
#include "game/board/EGameState.h"
#include "game/item/IGameItemHost.h"

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Button;
class Font;
class Image;
class Text;
} // namespace eng

class CAdsManager;
class CBoardInfo;
class CBoostItemPopup;
class CCelebrationPopup;
class CGameItemStorePopup;
class CGameItemUsePopup;
class CGameOverPopup;
class CPausePopup;
class CReadyPopup;
class CRetryPopup;
class CText;
class CTouchDispatcher;

class CGameSceneManager : public CSceneManager {
public:
    using RemoveCallback = std::function<void(CGameSceneManager*)>;

    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_GAME); }

    // --- hooks
    void Awake() override;
    void Start() override;
    // The frame: the base update, the ads clock, keys, the HUD, the board's step, the save
    // of a board come to rest, the play times.
    void OnUpdate(float a_fDeltaTime) override;
    // The merges advance after the frame's timed calls; the blocks are placed where the
    // board has them.
    void LateUpdate() override;
    void OnDestroy() override;
    // Saves the running game when the application goes to the background.
    void OnApplicationPause(bool a_bIsPause) override;
    // Marks the run as quitting before the base completes the running tweens.
    void OnApplicationQuit() override;
    // "ResetLocalize" (a language change) refreshes the item count fonts.
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
    // The back key opens the pause menu.
    void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override;

    // --- queries
    const CBoardModel& Board() const { return m_oBoard; }
    EGameState GameState() const { return m_oBoard.State(); }
    int Score() const { return m_oBoard.Score(); }
    EBlockType BestBlockType() const { return m_oBoard.BestValue(); }
    int RetryTimes() const { return m_nRetryTimes; }
    // Coins collected in this game.
    int NumCoins() const { return m_nNumCoins; }
    // The view of a model block (none for a block that has none).
    CBlock* BlockView(int a_nBlock) const;
    // The next-value preview.
    const CBlock* ReadyBlock() const { return m_oReadyBlock.Get(); }
    // The scene is live: set up (the application was initialised when it opened), not
    // destroyed, the run not quitting. Completions check it before they act.
    bool IsAlive() const { return !IsAppQuit && !IsDestroy && m_bIsSetup; }
    // The game was set up (the scene opened after the application was initialised).
    bool IsGameSetup() const { return m_bIsSetup && !IsDestroy; }
    // The board came to rest and its save waits for the next frame's update.
    bool IsSaveRequested() const { return m_bIsSaveRequested; }
    // The centre of a board cell in screen pixels (rows 0-5, floor rows -1 and -2); none
    // for a cell that is not on the board.
    std::optional<eng::Vec2> GetCellScreenPos(int a_nCol, int a_nRow) const;
    // The HUD parts the dump reads.
    struct STHudParts {
        const eng::Image* m_oNextBlockImg = nullptr;
        const eng::Button* m_oAdsBtn = nullptr;
        const eng::Button* m_oCoinBtn = nullptr;
        const eng::Button* m_oGameItemABtn = nullptr;
        const eng::Button* m_oGameItemBBtn = nullptr;
        const eng::Text* m_oNumGameItemsAText = nullptr;
        const eng::Text* m_oNumGameItemsBText = nullptr;
    };
    STHudParts HudParts() const;
    // The blocks the game's pools hand out that it holds: the views of the model's blocks,
    // the preview, the column and cell backgrounds.
    int NumHeldBlocks() const;

    // --- named operations (popups, the shop, tests)
    // Puts a resting block on a cell (rows from 0 at the base) as a restored game would;
    // returns its model block, or -1 when the cell or the value is refused.
    int PlaceBlock(int a_nCol, int a_nRow, EBlockType a_eValue, EBlockKinds a_eKinds = EBlockKinds::NORMAL);
    // The block on that cell merges as a landed shot would.
    void MergeAsLanded(int a_nBlock);
    // The block falls from where it is.
    void DropBlock(int a_nBlock);
    // The blocks leave the board; those over the gaps fall.
    void RemoveBlocks(const std::vector<int>& a_oBlocks);
    // The waiting shot takes that value and stands over the board position.
    void PlaceShot(EBlockType a_eValue, float a_fPosX, float a_fPosY);
    // Aims the shot at the column under the board x and releases it, as the keys do.
    bool AimAndRelease(float a_fBoardPosX) { return m_oBoard.Aim(a_fBoardPosX) && m_oBoard.Release(); }
    // No coin block comes for another 30 s (a benchmark's steady board).
    void DelayCoinBlock() { m_oBoard.DelayCoin(); }
    // Writes the running game into the board, game and user records, building all of
    // them before any file is written. Does nothing in FINISH, before the game is set up
    // and while quitting. A failed write is logged; the game goes on.
    void SaveGameInfo();
    void ShowGameOverPopup();
    void ShowPausePopup();
    void OnTouchPauseMenuBtn();
    void OnReceiveRetryPopupCallback(CRetryPopup* a_oSender, ERetryPopupCallbackType a_eCallbackType);
    void OnReceiveReadyPopupCallback(CReadyPopup* a_oSender);
    void UpdateUIState();
    void UpdateScoreUIState();
    void UpdateCoinUIState();
    void UpdateGameItemUIState();
    // A floating "+N" over the board position, rising.
    CText* CreateScoreText(const eng::Vec3& a_stPos, int a_nScore);
    // PLAY when nothing falls or merges, else MERGE; the shot speed follows (the return to
    // play after a popup or a presentation).
    void ResumePlayState();
    // Sets the state of play (tests and presentations).
    void SetGameState(EGameState a_eState) { m_oBoard.SetState(a_eState); }

    // --- the item shop's side (see IGameItemHost)
    // How often the item was taken free (for an advertisement) in this game.
    int FreeItemBuyTimes(EGameItemType a_eItemType) const;
    void AddFreeItemBuyTime(EGameItemType a_eItemType);

private:
    // The item shop's host: this game while it lives.
    class CItemHost final : public IGameItemHost {
    public:
        explicit CItemHost(CGameSceneManager& a_rGame) : m_rGame(a_rGame) {}
        bool IsItemHostLive() const override;
        int FreeItemBuyTimes(EGameItemType a_eItemType) const override {
            return m_rGame.FreeItemBuyTimes(a_eItemType);
        }
        void AddFreeItemBuyTime(EGameItemType a_eItemType) override {
            m_rGame.AddFreeItemBuyTime(a_eItemType);
        }
        void RefreshItemHud() override;

    private:
        CGameSceneManager& m_rGame;
    };

    // --- set-up
    void SetupAwake();
    void SetupStart();
    void SetupObjPools();
    void SetupBGBlocks();
    void SetupBoardBlocks();
    // The next block and the first shot (a new game's boost choice calls it too).
    void SetupDefBlocks();
    void ResetLocalize();
    // A saved game exists: the board record holds blocks.
    bool IsEnableContinue() const;
    // Clears the saved game (game record's counters, board record's block lists) and
    // writes both records.
    void ResetSavedGameInfo();
    // PlayTimes[m_nRetryTimes] = PlayTime (an attempt is interrupted).
    void StorePlayTime();

    // --- the board's events and the views of its blocks
    void PlayBoardEvents();
    void PlayBoardEvent(const STBoardEventInfo& a_rEvent);
    void OnMerged(const STBoardEventInfo& a_rEvent);
    void OnCoinCollected(const STBoardEventInfo& a_rEvent);
    // A view for a model block: from the pool under the board root, at the block's place.
    CBlock* CreateBlockView(int a_nBlock, const STSortingOrderInfo& a_stSortingOrderInfo);
    // Keeps a new view in the block's slot (the next sync places it).
    void SetBlockView(int a_nBlock, CBlock* a_oView);
    void ReleaseBlockView(int a_nBlock);
    // Places the views of the blocks that may have moved where the model has them (every
    // view with a_bIsAll); the events place the others as they land or merge.
    void SyncBlockViews(bool a_bIsAll = false);
    void SyncBlockView(int a_nBlock);
    // The new shot's view; it grows in unless told otherwise.
    void CreateShotView(const STBoardEventInfo& a_rEvent);

    // --- play loop
    void OnTouchBegan(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    void OnTouchMoved(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    void OnTouchEnded(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    // Desktop keys: Left/Right one column over, 1-5 that column, Space/Down release.
    void HandleKeyInput();
    // The touch's screen point in the board frame, clamped to the visible screen and
    // snapped to its column centre.
    eng::Vec3 GetBlockBoardPos(const eng::Vec2& a_stScreenPos) const;
    // A position of the ready root's frame in the board frame.
    eng::Vec3 ReadyToBoard(const eng::Vec3& a_stPos) const;
    // The height where a new shot starts, in the ready root's frame.
    float GetLaunchHeight() const;
    // The overflow hand-over, 0.5 s after the board overflowed.
    void OnBoardOverflow();
    CText* CreateCoinText(const eng::Vec3& a_stPos, int a_nNumCoins);
    CText* CreateFloatingText(const eng::Vec3& a_stPos, const std::string& a_oString, ETextType a_eTextType);
    void StartBestScoreAnimation();
    CBlock* CreateReadyBlock();
    // A block from the pool under the parent, reset to the value and kind.
    CBlock* CreateBlock(eng::GameObject* a_oParent, EBlockType a_eBlockType, EBlockKinds a_eBlockKinds,
                        const eng::Vec3& a_stPos, const eng::Vec3& a_stScale,
                        const STSortingOrderInfo& a_stSortingOrderInfo);
    void DespawnView(CBlock* a_oBlock);

    // --- popups: continue offer, game over, celebration, ready, pause, boost choice
    // Lets the popups read the running game (score, best block, play times) and refresh
    // the coin counter while this manager lives.
    void InstallGamePlayInfo();
    void ShowRetryPopup();
    void HandleRetryPopupCallback(const std::vector<int>& a_oBlockList);
    void StartBlockRemoveAnimation(const std::vector<int>& a_oBlockList, RemoveCallback a_oCallback);
    void ShowCelebrationPopup(EBlockType a_eBlockType, int a_nScore);
    void OnReceiveCelebrationPopupCallback(CCelebrationPopup* a_oSender);
    void ShowReadyPopup();
    bool IsEnableShowPausePopup() const;
    void OnReceivePausePopupCallback(CPausePopup* a_oSender, EPausePopupCallbackType a_eCallbackType);
    void ShowBoostItemPopup();
    void OnReceiveBoostItemPopupCallback(CBoostItemPopup* a_oSender);
    void StartBoostItemAAnimation();
    void OnCompleteBoostItemAAnimation();
    void StartBoostItemBAnimation();
    void OnCompleteBoostItemBAnimation();

    // --- game items and boost B during play
    // Binds the HUD's item buttons and boost B buttons.
    void SetupGameItemBtns();
    // Boost B for coins or a rewarded advertisement, only in PLAY or MERGE.
    void OnTouchCoinBtn();
    void OnTouchAdsBtn();
    void OnCloseRewardAds(CAdsManager* a_oSender);
    // Aims the item when the shot waits and a number block rests; opens the shop when the
    // item is out of stock. Nothing while blocks move or a popup is up.
    void OnTouchGameItemABtn();
    void OnTouchGameItemBBtn();
    void ShowGameItemUsePopup(eng::Button* a_oItemBtn, EGameItemType a_eItemType, bool a_bIsShowStorePopup);
    void ShowGameItemStorePopup(EGameItemType a_eItemType);
    void OnReceiveGameItemStorePopupCallback(CGameItemStorePopup* a_oSender, EGameItemType a_eItemType);
    // a_stPos: the touch in world units; NONE cancels.
    void OnReceiveGameItemUsePopupCallback(CGameItemUsePopup* a_oSender, EGameItemType a_eItemType,
                                           const eng::Vec3& a_stPos);
    void OnCompleteBlockRemoveAnimation(CGameItemUsePopup* a_oSender, EGameItemType a_eItemType);
    // The item's HUD button and its stock.
    eng::Button* GetGameItemBtn(EGameItemType a_eItemType) const;
    static int GetNumGameItems(EGameItemType a_eItemType);
    // The board is at rest for an item: the shot waits in PLAY and nothing merges.
    bool IsBoardAtRestForItem() const;

    // A game scene opened without the start-up (its first scene computes the layout
    // values) computes them itself before laying out its roots.
    void SetupRootScene() override;
    eng::Color ClearColor() const override { return KDefine::GS_COLOR_CAMERA_BG; }
    // The floating texts and the preview draw over the blocks.
    STSortingOrderInfo ObjCanvasSortingOrderInfo() const override {
        return KDefine::GS_SORTING_INFO_OBJ_CANVAS;
    }
    // The saved game's counters, validated (out-of-range values are logged and dropped).
    void RestoreGameInfo();
    // Rebuilds the saved blocks: validated records at their cells, falling ones falling.
    void RestoreBoardBlocks(const CBoardInfo& a_oBoardInfo);
    // The running game's block records (see CBoardModel::SavedBoard).
    void BuildBoardInfo(CBoardInfo& a_oBoardInfo) const;

    CBoardModel m_oBoard;
    CItemHost m_oItemHost{*this};
    // The views of the model's blocks, by block number, and the model's blocks as their
    // views last took them (a view is touched only when its block changed).
    struct STSynced {
        STBoardVec m_stPos;
        bool m_bIsPlaced = false;
    };
    std::vector<eng::Ref<CBlock>> m_oBlockViews;
    std::vector<STSynced> m_oSyncedBlocks;
    eng::Ref<CBlock> m_oReadyBlock;
    std::vector<eng::Ref<CBlock>> m_oBGBlockList;

    // --- the game's counters (saved with a running game, see SaveGameInfo)
    // The state to return to when a rewarded advertisement ends without reward.
    EGameState m_ePrevGameState = EGameState::NONE;
    int m_nNumCoins = 0;
    // Play time of the current attempt (since the game began or the last continue).
    float m_fPlayTime = 0;
    // m_oPlayTimes[i]: the play time reached in the attempt after i continues.
    std::array<float, 3> m_oPlayTimes = {0, 0, 0};
    std::array<int, 2> m_oFreeItemBuyTimes = {0, 0};
    int m_nRetryTimes = 0;
    float m_fAdsSkipTime = 0;
    // The score has passed the best score in this game.
    bool m_bIsBestScore = false;
    bool m_bIsWatchRewardAds = false;
    bool m_bIsSetup = false;
    // The board came to rest this frame: the running game is saved at the frame's end.
    bool m_bIsSaveRequested = false;

    // --- layout
    eng::Ref<eng::GameObject> m_oBoardRoot;
    eng::Ref<eng::GameObject> m_oBGRoot;
    eng::Ref<eng::GameObject> m_oReadyRoot;
    eng::Ref<eng::GameObject> m_oReadyBlockPos;
    eng::Ref<CTouchDispatcher> m_oTouchResponder;

    // --- HUD
    eng::Ref<eng::Text> m_oScoreText;
    eng::Ref<eng::Text> m_oBestScoreText;
    eng::Ref<eng::Text> m_oBestScoreNoticeText;
    eng::Ref<eng::Button> m_oAdsBtn;
    eng::Ref<eng::Button> m_oCoinBtn;
    eng::Ref<eng::Button> m_oGameItemABtn;
    eng::Ref<eng::Button> m_oGameItemBBtn;
    eng::Ref<eng::Text> m_oNumGameItemsAText;
    eng::Ref<eng::Text> m_oNumGameItemsBText;
    std::shared_ptr<const eng::Font> m_oPrevGameItemATextFont;
    std::shared_ptr<const eng::Font> m_oPrevGameItemBTextFont;
    eng::Ref<eng::Image> m_oNextBlockImg;
    eng::Ref<eng::GameObject> m_oFX_CriticalHit;

    // --- boost presentations
    eng::Sequence m_oBoostItemAAnimation;
    eng::Sequence m_oBoostItemBAnimation;
};
