#pragma once
// The game scene "02.GameScene": the board, its blocks and the play loop. It owns the
// block list (the number blocks and the coin block on the board, followed by the floor
// cells), the falling list, the shot and the next block; it runs the state machine each
// frame (aim, release, landing, merges, falls, the coin block), keeps the score and the
// HUD, sets a new or a saved game up, saves the running game, and answers the popups
// that interrupt a game (continue offer, game over, celebration, ready, pause, boost
// choice).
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
#include "game/base/EGameState.h"
#include "game/base/EPopupCallbackType.h"
#include "game/base/ETextType.h"
#include "game/base/KGameDefine.h"
#include "game/block/CBlock.h"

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
    using BlockList = std::vector<eng::Ref<CBlock>>;
    using RemoveCallback = std::function<void(CGameSceneManager*)>;

    std::string SceneName() const override { return std::string(KDefine::B_SCENE_NAME_GAME); }

    // --- game (saved with a running game, see SaveGameInfo)
    EGameState GameState = EGameState::NONE;
    // The state to return to when a rewarded advertisement ends without reward.
    EGameState PrevGameState = EGameState::NONE;
    int Score = 0;
    // Coins collected in this game.
    int NumCoins = 0;
    // Play time of the current attempt (since the game began or the last continue).
    float PlayTime = 0;
    // PlayTimes[i]: the play time reached in the attempt after i continues.
    std::array<float, 3> PlayTimes = {0, 0, 0};
    // The best value made in this game.
    EBlockType BestBlockType = EBlockType::NONE;
    int FreeGameItemABuyTimes = 0;
    int FreeGameItemBBuyTimes = 0;

    // --- board frame (set when the scene is created)
    float TotalWidth = 0;
    float TotalHeight = 0;
    int NumBoardBlocksOnCol = 0;

    // --- play loop
    eng::Ref<CBlock> m_oShootBlock;
    eng::Ref<CBlock> m_oReadyBlock;
    eng::Ref<CBlock> m_oSpecialBlock;
    // A touch or key has aimed the shot since the last release.
    bool m_bIsEnableShoot = false;
    eng::Vec3 m_stShootBlockVelocity;
    eng::Vec3 m_stShootBlockExtraVelocity;
    int m_nCombo = 0;
    float m_fLeftComboTime = 0;
    float m_fLeftCelebrationTime = 0;
    float m_fAdsSkipTime = 0;
    float m_fSpecialBlockSkipTime = 0;
    int m_nRetryTimes = 0;
    // The value of the first shot of a resumed game.
    EBlockType m_eStartBlockType = EBlockType::NONE;
    // The score has passed the best score in this game.
    bool m_bIsBestScore = false;
    bool m_bIsWatchRewardAds = false;

    // The values a next block is drawn from.
    std::vector<EBlockType> m_oBlockTypeList;
    BlockList m_oBGBlockList;
    // Number blocks and the coin block (highest first), then the floor cells.
    BlockList m_oBoardBlockList;
    BlockList m_oDropBoardBlockList;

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

    // --- hooks
    void Awake() override;
    void Start() override;
    // The frame: the base update, the ads clock, the HUD, the board step, the play times.
    void OnUpdate(float a_fDeltaTime) override;
    void OnDestroy() override;
    // Saves the running game when the application goes to the background.
    void OnApplicationPause(bool a_bIsPause) override;
    // Marks the run as quitting before the base completes the running tweens.
    void OnApplicationQuit() override;
    // "ResetLocalize" (a language change) refreshes the item count fonts.
    void OnMessage(std::string_view a_oName, const std::any& a_oArg) override;
    // The back key opens the pause menu.
    void OnReceiveNavigationEvent(ENavigationEventType a_eEventType) override;

    // --- set-up
    virtual void SetupAwake();
    virtual void SetupStart();
    virtual void SetupObjPools();
    virtual void SetupBGBlocks();
    virtual void SetupBoardBlocks();
    // The next block and the first shot (a new game's boost choice calls it too).
    virtual void SetupDefBlocks();
    virtual void ResetLocalize();
    // A saved game exists: the board record holds blocks.
    bool IsEnableContinue() const;
    // Clears the saved game (game record's counters, board record's block lists) and
    // writes both records.
    void ResetSavedGameInfo();
    // Writes the running game into the board, game and user records, building all of
    // them before any file is written. Does nothing in FINISH, before the game is set up
    // and while quitting. A failed write is logged; the game goes on.
    void SaveGameInfo();
    // PLAY when nothing falls or merges, else MERGE; the shot speed follows (the return to
    // play after a popup or a presentation).
    void ResumePlayState();
    // PlayTimes[m_nRetryTimes] = PlayTime (an attempt is interrupted).
    void StorePlayTime();

    // --- play loop
    void UpdateGameState(float a_fDeltaTime);
    void UpdateShootBlockState(float a_fDeltaTime);
    bool IsEnableShoot() const;
    bool IsEnableUpdateBlockState() const;
    void OnTouchBegan(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    void OnTouchMoved(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    void OnTouchEnded(CTouchDispatcher* a_oSender, const eng::PointerEvent& a_rEvent);
    // Aims the shot at the column under the board x (the touch rules: refused while
    // shooting is off, when the shot touches a block or when the sideways sweep meets a
    // number block). Returns whether it armed.
    bool AimShootBlock(float a_fBoardPosX);
    // Releases an armed shot. Returns whether it was released.
    bool ReleaseShootBlock();
    // Desktop keys: Left/Right one column over, 1-5 that column, Space/Down release.
    void HandleKeyInput();
    // The touch's screen point in the board frame, clamped to the visible screen and
    // snapped to its column centre.
    eng::Vec3 GetBlockBoardPos(const eng::Vec2& a_stScreenPos) const;
    // A new shot with the next block's value at a position of the ready root's frame.
    CBlock* CreateShootBlock(const eng::Vec3& a_stPos);
    // True when the block's box meets no offset box in the playing range; otherwise false
    // with the first block met (other than the block itself) in a_oOutBlock.
    bool TryMoveBlock(CBlock* a_oBlock, CBlock** a_oOutBlock = nullptr) const;
    // The centre of a board cell in screen pixels (rows 0-5, floor rows -1 and -2); none
    // for a cell that is not on the board.
    std::optional<eng::Vec2> GetCellScreenPos(int a_nCol, int a_nRow) const;
    // A position of the ready root's frame in the board frame.
    eng::Vec3 ReadyToBoard(const eng::Vec3& a_stPos) const;
    // The height where a new shot starts, in the ready root's frame.
    float GetLaunchHeight() const;

    // --- merge and fall
    void MergeBoardBlock(CBlock* a_oBlock, float a_fDelay);
    void OnCompleteMergeAnimation(CBlock* a_oBlock, const BlockList& a_oNearBlockList,
                                  const std::vector<eng::Vec3>& a_oNearPosList);
    BlockList FindDropableBoardBlocks() const;
    void UpdateDropBoardBlockState(float a_fDeltaTime);
    // Marks the block falling and adds it to the falling list (once).
    void StartDropBlock(CBlock* a_oBlock);
    CText* CreateScoreText(const eng::Vec3& a_stPos, int a_nScore);
    CText* CreateCoinText(const eng::Vec3& a_stPos, int a_nNumCoins);
    // A floating text from the pool, over the board position, rising.
    CText* CreateFloatingText(const eng::Vec3& a_stPos, const std::string& a_oString, ETextType a_eTextType);
    void StartBestScoreAnimation();

    // --- next block and coin block
    void ResetBlock(CBlock* a_oBlock, EBlockKinds a_eBlockKinds, bool a_bIsStart);
    CBlock* CreateReadyBlock();
    void UpdateSpecialBlockState(float a_fDeltaTime);
    CBlock* CreateSpecialBlock(const eng::Vec3& a_stPos, EBlockKinds a_eBlockKinds);
    // The shot has passed through the coin block.
    void CollectSpecialBlock(CBlock* a_oBlock);
    // Adds the value to the next-value list unless it is there.
    void AddBlockType(EBlockType a_eBlockType);

    // --- board queries (board frame)
    int GetBoardEndIndex() const;
    // The end of the block range: number blocks and the coin block, without the floor.
    int GetBlockRangeEndIndex() const;
    CBlock* FindBoardBlock(const eng::Vec3& a_stPos) const;
    CBlock* FindBoardBlock(const eng::Vec3& a_stPos, EBlockType a_eNumber) const;
    BlockList FindBoardBlocks(EBlockType a_eBlockType) const;
    BlockList FindNormalBoardBlocks() const;
    EBlockType FindMinBoardBlockType() const;
    CBlock* FindMergeBoardBlock() const;
    float GetBoardHeight() const;
    float GetBoardColHeight(int a_nCol) const;
    BlockList GetBoardBlocksOnCol(const eng::Vec3& a_stPos) const;
    std::array<eng::Vec3, 3> GetNearBoardBlockPositions(const CBlock* a_oBlock) const;
    bool IsEnableDropBlock(const CBlock* a_oBlock) const;
    eng::Vec3 FindEmptyBoardBlockPosOnCol(const eng::Vec3& a_stPos) const;
    void SortBoardBlocks();
    // A block from the pool under the parent, reset to the value and kind.
    CBlock* CreateBlock(eng::GameObject* a_oParent, EBlockType a_eBlockType, EBlockKinds a_eBlockKinds,
                        const eng::Vec3& a_stPos, const eng::Vec3& a_stScale,
                        const STSortingOrderInfo& a_stSortingOrderInfo);
    // Takes the block out of every list and handle that keeps it and gives it back to the
    // pool (a block already back does nothing).
    void DespawnBlock(CBlock* a_oBlock);

    // --- HUD
    void UpdateUIState();
    void UpdateScoreUIState();
    void UpdateCoinUIState();
    void UpdateGameItemUIState();

    // --- popups: continue offer, game over, celebration, ready, pause, boost choice
    void ShowRetryPopup();
    void OnReceiveRetryPopupCallback(CRetryPopup* a_oSender, ERetryPopupCallbackType a_eCallbackType);
    BlockList FindRemoveableBoardBlock();
    void HandleRetryPopupCallback(const BlockList& a_oBlockList);
    void StartBlockRemoveAnimation(const BlockList& a_oBlockList, RemoveCallback a_oCallback);
    void OnCompleteRemoveAnimation(const BlockList& a_oBlockList);
    void ShowGameOverPopup();
    void ShowCelebrationPopup(EBlockType a_eBlockType);
    void OnReceiveCelebrationPopupCallback(CCelebrationPopup* a_oSender);
    void ShowReadyPopup();
    void OnReceiveReadyPopupCallback(CReadyPopup* a_oSender);
    void ShowPausePopup();
    bool IsEnableShowPausePopup() const;
    void OnTouchPauseMenuBtn();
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

    // The scene is live: set up (the application was initialised when it opened), not
    // destroyed, the run not quitting. Completions check it before they act.
    bool IsAlive() const { return !IsAppQuit && !IsDestroy && m_bIsSetup; }
    // The game was set up (the scene opened after the application was initialised).
    bool IsGameSetup() const { return m_bIsSetup && !IsDestroy; }
    // The board came to rest and its save waits for the next frame's update.
    bool IsSaveRequested() const { return m_bIsSaveRequested; }

protected:
    // A running merge: the block, its neighbours and the cells they held before the slide.
    struct STMergeInfo {
        eng::Ref<CBlock> m_oBlock;
        eng::Vec3 m_stBlockPos;
        BlockList m_oNearBlockList;
        std::vector<eng::Vec3> m_oNearPosList;
        eng::Sequence m_oAnimation;
    };

    bool m_bIsSetup = false;
    // The overflow hand-over has been scheduled and has not run yet.
    bool m_bIsOverflowPending = false;
    // The board came to rest this frame: the running game is saved at the frame's end.
    bool m_bIsSaveRequested = false;
    std::vector<STMergeInfo> m_oMergeInfoList;

    // A game scene opened without the start-up (its first scene computes the layout
    // values) computes them itself before laying out its roots.
    void SetupRootScene() override;
    eng::Color ClearColor() const override { return KDefine::GS_COLOR_CAMERA_BG; }
    // The floating texts and the preview draw over the blocks.
    STSortingOrderInfo ObjCanvasSortingOrderInfo() const override {
        return KDefine::GS_SORTING_INFO_OBJ_CANVAS;
    }

    // The overflow hand-over, 0.5 s after the board overflowed.
    void OnBoardOverflow();
    // The saved game's counters, validated (out-of-range values are logged and dropped).
    void RestoreGameInfo();
    // Rebuilds the saved blocks: validated records at their cells, falling ones falling.
    void RestoreBoardBlocks(const CBoardInfo& a_oBoardInfo);
    // The running game's block records: resting blocks and the neighbours of running
    // merges in BlockInfoList, falling blocks and merging blocks in DropBlockInfoList, each
    // on a cell of its own.
    void BuildBoardInfo(CBoardInfo& a_oBoardInfo) const;
};
