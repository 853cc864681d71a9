#include "app/bot/BotPlayer.h"

#include "app/AppScriptHost.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/popup/CPopup.h"
#include "framework/popup/KPopupDefine.h"
#include "framework/scene/CNavigationManager.h"
#include "game/base/KGameDefine.h"
#include "game/scene/CGameSceneManager.h"
#include "game/scene/GameStateQuery.h"
#include "scenes/KSceneDefine.h"
#include "tables/CValueTable.h"
#include "tables/KTableDefine.h"

#include <fmt/format.h>

namespace kestrova {
namespace {

constexpr int kSettleFrames = 36;      // a popup answers once its show animation is over
constexpr int kCelebrationFrames = 80; // the celebration comes up 0.5 s after it opens
constexpr int kRetryFrames = 90;       // a tap that changed nothing is given again
constexpr int kAdFrames = 150;         // a simulated advertisement plays about a second
constexpr int kItemHeight = 5;         // a column this high makes the next shot risky
constexpr int kItemCooldownFrames = 180;

constexpr std::string_view kScreenGame = "game";
constexpr std::string_view kScreenTitle = "title";
constexpr std::string_view kScreenLoading = "loading";

// Whether the first active object of that name is a button that answers a touch.
bool IsInteractable(const std::string& a_oName) {
    // Only the first match is examined; a later object of the same name that would answer is not
    // considered.
    const std::vector<eng::GameObject*> objects = FindActiveObjects(a_oName);
    const eng::Button* button = objects.empty() ? nullptr : objects.front()->GetComponent<eng::Button>();
    return button && button->interactable() && button->enabled();
}

// -1 means the amount is unknown, and Observe then counts neither a gain nor a loss.
int UserCoins() {
    return CUserInfoStorage::IsCreated() ? CUserInfoStorage::Instance()->UserInfo().NumCoins() : -1;
}

} // namespace

CBotPlayer::CBotPlayer(const STBotConfig& a_rConfig, std::FILE* a_pOut)
    : m_stConfig(a_rConfig), m_pOut(a_pOut), m_oRandom(a_rConfig.m_nSeed ^ 0x9e3779b9u) {}

std::string CBotPlayer::CurrentScreen() const {
    if (CNavigationManager::IsCreated()) {
        // The top's cast is kept while the same component stays on top.
        const CComponent* top = CNavigationManager::Instance()->TopComponent();
        const eng::InstanceId id = top ? top->GetInstanceID() : 0;
        if (id != m_nTopId) {
            m_nTopId = id;
            m_pTopPopup = dynamic_cast<const CPopup*>(top);
        }
        if (m_pTopPopup) return m_pTopPopup->gameObject()->name();
    }
    if (Func::FindGameSceneManager()) return std::string(kScreenGame);
    const eng::Engine* engine = eng::Engine::Current();
    if (engine && engine->GetSceneByName(std::string(KDefine::B_SCENE_NAME_TITLE)))
        return std::string(kScreenTitle);
    return std::string(kScreenLoading);
}

void CBotPlayer::Step(ScriptHost& a_rHost) {
    if (finished()) return;
    ++m_nFrame;
    // Runs before the early returns below, so coins, shots and play time are also followed while
    // inputs go out or a wait lasts.
    Observe();
    // One input per frame, and no decision until the queue is empty. A screen change is therefore
    // noticed only after the whole gesture has been sent.
    if (!m_oInputs.empty()) {
        const STInput input = m_oInputs.front();
        m_oInputs.pop_front();
        if (input.m_eKind == EInput::DOWN)
            a_rHost.PointerDown(input.m_stPoint);
        else if (input.m_eKind == EInput::MOVE)
            a_rHost.PointerMove(input.m_stPoint);
        else
            a_rHost.PointerUp(input.m_stPoint);
        return;
    }
    const std::string screen = CurrentScreen();
    // A new screen counts as progress and starts its action count at 0, which Act uses to tell
    // first tries from later ones. The wait set here replaces the one left by the previous screen.
    if (screen != m_oScreen) {
        m_oScreen = screen;
        m_nActions = 0;
        m_nProgressFrame = m_nFrame;
        Wait(screen == KDefine::GS_OBJ_NAME_CELEBRATION_POPUP ? kCelebrationFrames
             : screen == kScreenGame                          ? 0
                                                              : kSettleFrames);
    }
    // Setting m_bIsStuck makes finished() true, so later calls of Step return at once and the
    // message stays as it is.
    if (m_nFrame - m_nProgressFrame > kStuckFrames) {
        m_bIsStuck = true;
        m_oError = fmt::format("bot: game {} made no progress for {} s at frame {} (screen: {}, seed {})",
                               m_oResults.size() + 1, kStuckFrames / 60, eng::Time::frameCount(), m_oScreen,
                               m_stConfig.m_nSeed);
        return;
    }
    if (m_nFrame < m_nNextActionFrame) return;
    Act(a_rHost);
}

void CBotPlayer::Observe() {
    const int coins = UserCoins();
    if (m_bIsGameOpen && m_nLastCoins >= 0 && coins >= 0) {
        if (coins > m_nLastCoins) m_stGame.m_nCoinsEarned += coins - m_nLastCoins;
        if (coins < m_nLastCoins) m_stGame.m_nCoinsSpent += m_nLastCoins - coins;
    }
    m_nLastCoins = coins;

    const CGameSceneManager* game = Func::FindGameSceneManager();
    if (!game) {
        m_nLastState = -1;
        return;
    }
    if (!m_bIsGameOpen) OpenGame();
    const EGameState state = game->GameState();
    if (state == EGameState::SHOOT && m_nLastState != int(EGameState::SHOOT)) {
        ++m_stGame.m_nShots;
        m_nProgressFrame = m_nFrame;
    }
    if (state == EGameState::PLAY || state == EGameState::SHOOT || state == EGameState::MERGE)
        m_stGame.m_dPlayTime += eng::Time::deltaTime();
    if (game->Score() != m_nLastScore) m_nProgressFrame = m_nFrame;
    m_nLastScore = game->Score();
    m_nLastState = int(state);
    if (!m_bIsGameOver && state == EGameState::FINISH) {
        m_bIsGameOver = true;
        m_stGame.m_nScore = game->Score();
        m_stGame.m_nBestBlock = static_cast<int>(game->BestBlockType());
        m_stGame.m_nContinues = game->RetryTimes();
    }
}

void CBotPlayer::OpenGame() {
    m_bIsGameOpen = true;
    m_bIsGameOver = false;
    m_stGame = {};
    m_nLastState = -1;
    m_nLastScore = 0;
}

void CBotPlayer::EndGame() {
    m_bIsGameOpen = false;
    // Stored before printing, so the size of the list is the game's number, counted from 1. The
    // flush makes the line visible while later games are still running.
    m_oResults.push_back(m_stGame);
    if (m_pOut) {
        fmt::print(m_pOut, "{}", FormatBotGameLine(int(m_oResults.size()), m_stGame));
        std::fflush(m_pOut);
    }
}

// Press and release are separate entries, so they reach the host on two successive steps.
void CBotPlayer::QueueTap(eng::Vec2 a_stPoint) {
    m_oInputs.push_back({EInput::DOWN, a_stPoint});
    m_oInputs.push_back({EInput::UP, a_stPoint});
}

// True means that the object was found and a tap queued, not that the tap had an effect.
bool CBotPlayer::Tap(ScriptHost& a_rHost, const std::string& a_oName) {
    const std::optional<eng::Vec2> p = a_rHost.FindObjectPoint(a_oName, 1);
    if (p) QueueTap(*p);
    return p.has_value();
}

void CBotPlayer::Act(ScriptHost& a_rHost) {
    using namespace KDefine;
    const std::string& s = m_oScreen;
    const int action = m_nActions++;
    // The default wait before another try. Wait sets an absolute frame, so a later call in a
    // branch below replaces this one instead of adding to it.
    Wait(kRetryFrames);
    if (s == kScreenGame) {
        m_nActions = 0;
        Play(a_rHost);
    } else if (s == kScreenTitle) {
        if (m_bIsGameOpen && m_bIsGameOver) EndGame();
        // EndGame may have completed the last game, so finished() is asked again; otherwise one
        // game too many would be started.
        if (!finished()) Tap(a_rHost, "StartBtn");
    } else if (s == AS_OBJ_NAME_AGREE_POPUP) {
        // Each agreement once: a second touch would take it back.
        if (action < 2) Tap(a_rHost, action == 0 ? "ServiceUI/AgreeBtn" : "PersonalUI/AgreeBtn");
        Wait(action == 0 ? 10 : kRetryFrames);
    } else if (s == U_OBJ_NAME_ALERT_POPUP) {
        if (!Tap(a_rHost, s + "/CancelBtn")) Tap(a_rHost, s + "/OKBtn");
    } else if (s == GS_OBJ_NAME_BOOST_ITEM_POPUP) {
        // Each boost that an advertisement offers, one try each; then the game starts.
        const char* ads[] = {"BoostItemAUI/AdsBtn", "BoostItemBUI/AdsBtn"};
        // The step is remembered as the next action number. If A answers, action 0 taps A and sets
        // 1, and the next round looks at B; if A does not answer, action 0 goes straight to B and
        // sets 2. From 2 on the loop is skipped and only the start button is tapped.
        for (int step = action; step < 2; ++step) {
            if (!IsInteractable(ads[step])) continue;
            m_nActions = step + 1;
            Tap(a_rHost, ads[step]);
            Wait(kAdFrames);
            return;
        }
        m_nActions = 2;
        Tap(a_rHost, s + "/StartBtn");
    } else if (s == GS_OBJ_NAME_RETRY_POPUP) {
        Tap(a_rHost, s + (IsInteractable(s + "/CoinBtn") ? "/CoinBtn" : "/AdsBtn"));
        Wait(kAdFrames);
    } else if (s == GS_OBJ_NAME_CELEBRATION_POPUP) {
        // The advertisement's reward once; without it, the plain coins.
        if (action == 0 && IsInteractable(s + "/AdsBtn")) {
            Tap(a_rHost, s + "/AdsBtn");
            Wait(kAdFrames);
        } else {
            Tap(a_rHost, s + "/GetBtn");
        }
    } else if (s == GS_OBJ_NAME_READY_POPUP) {
        Tap(a_rHost, s + "/TouchResponder");
    } else if (s == GS_OBJ_NAME_PAUSE_POPUP || s == GS_OBJ_NAME_PAUSE_MENU_POPUP) {
        Tap(a_rHost, s + "/ContinueBtn");
    } else if (s == GS_OBJ_NAME_GAME_OVER_POPUP) {
        Tap(a_rHost, s + "/CloseBtn");
    } else if (s == GS_OBJ_NAME_GAME_ITEM_USE_POPUP) {
        AimItem(a_rHost);
    } else if (s == GS_OBJ_NAME_GAME_ITEM_STORE_POPUP) {
        a_rHost.BackKey();
    }
}

void CBotPlayer::Play(ScriptHost& a_rHost) {
    const CGameSceneManager* game = Func::FindGameSceneManager();
    Wait(1);
    if (!game || game->GameState() != EGameState::PLAY) return;
    const STBotBoard board = ReadBotBoard(game->Board());
    if (board.m_bIsMoving || board.m_nShotCol < 0) return;
    if (board.Height(board.Tallest()) >= kItemHeight && m_nFrame - m_nItemFrame > kItemCooldownFrames) {
        PlayItem(a_rHost);
        if (!m_oInputs.empty()) return;
    }
    const int col = ChooseBotColumn(m_stConfig.m_eStrategy, board, game->Board(), m_oRandom);
    // Press over the shot's column, drag to the chosen one, release there.
    const int row = 2;
    const std::optional<eng::Vec2> from = a_rHost.FindCellPoint(board.m_nShotCol, row);
    const std::optional<eng::Vec2> to = a_rHost.FindCellPoint(col, row);
    if (!from || !to) return;
    m_oInputs.push_back({EInput::DOWN, *from});
    m_oInputs.push_back({EInput::MOVE, *to});
    m_oInputs.push_back({EInput::UP, *to});
    Wait(int(m_oInputs.size()) + 1);
}

void CBotPlayer::PlayItem(ScriptHost& a_rHost) {
    if (!CUserInfoStorage::IsCreated()) return;
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    // Noted even if nothing is in stock, so a high column does not lead to a new attempt on each
    // frame.
    m_nItemFrame = m_nFrame;
    if (user.NumGameItemsA() <= 0 || !Tap(a_rHost, "ItemABtn")) {
        if (user.NumGameItemsB() > 0) Tap(a_rHost, "ItemBBtn");
    }
}

void CBotPlayer::AimItem(ScriptHost& a_rHost) {
    const CGameSceneManager* game = Func::FindGameSceneManager();
    if (!game) return;
    const STBotBoard board = ReadBotBoard(game->Board());
    const int tallest = board.Tallest();
    // Item A takes every block of the smallest value wherever the touch lands; item B
    // takes the block touched: the top of the highest column.
    if (const auto p = a_rHost.FindCellPoint(tallest, std::max(0, board.Height(tallest) - 1))) QueueTap(*p);
}

} // namespace kestrova
