#include "app/bot/BotPlayer.h"

#include "app/AppScriptHost.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/popup/CPopup.h"
#include "framework/scene/CNavigationManager.h"
#include "game/scene/CGameSceneManager.h"
#include "game/scene/GameStateQuery.h"
#include "tables/CValueTable.h"

#include <fmt/format.h>

namespace kestrova {
namespace {

constexpr int kSettleFrames = 36;      // a popup answers once its show animation is over
constexpr int kCelebrationFrames = 80; // the celebration comes up 0.5 s after it opens
constexpr int kRetryFrames = 90;       // a tap that changed nothing is given again
constexpr int kAdFrames = 150;         // a simulated advertisement plays about a second
constexpr int kItemHeight = 5;         // a column this high makes the next shot risky
constexpr int kItemCooldownFrames = 180;

bool IsInteractable(const std::string& a_oName) {
    for (eng::GameObject* o : FindActiveObjects(a_oName)) {
        const auto* button = o->GetComponent<eng::Button>();
        return button && button->interactable() && button->enabled();
    }
    return false;
}

int UserCoins() {
    return CUserInfoStorage::IsCreated() ? CUserInfoStorage::Instance()->UserInfo().NumCoins() : -1;
}

} // namespace

CBotPlayer::CBotPlayer(const STBotConfig& a_rConfig, std::FILE* a_pOut)
    : m_stConfig(a_rConfig), m_pOut(a_pOut), m_oRandom(a_rConfig.m_nSeed ^ 0x9e3779b9u) {}

std::string CBotPlayer::Situation() const {
    if (CNavigationManager::IsCreated()) {
        if (const auto* popup = dynamic_cast<const CPopup*>(CNavigationManager::Instance()->TopComponent()))
            return popup->gameObject()->name();
    }
    if (Func::FindGameSceneManager()) return "game";
    if (eng::Engine* engine = eng::Engine::Current(); engine && engine->GetSceneByName("01.TitleScene"))
        return "title";
    return "loading";
}

void CBotPlayer::Step(ScriptHost& a_rHost) {
    if (finished()) return;
    ++m_nFrame;
    Observe();
    if (!m_oInputs.empty()) {
        const STInput input = m_oInputs.front();
        m_oInputs.pop_front();
        const eng::Vec2 p{input.m_fX, input.m_fY};
        if (input.m_eKind == EInput::DOWN)
            a_rHost.PointerDown(p);
        else if (input.m_eKind == EInput::MOVE)
            a_rHost.PointerMove(p);
        else
            a_rHost.PointerUp(p);
        return;
    }
    const std::string situation = Situation();
    if (situation != m_oSituation) {
        m_oSituation = situation;
        m_nActions = 0;
        m_nProgressFrame = m_nFrame;
        Wait(situation == "CelebrationPopup" ? kCelebrationFrames : situation == "game" ? 0 : kSettleFrames);
    }
    if (m_nFrame - m_nProgressFrame > kStuckFrames) {
        m_bIsStuck = true;
        m_oError = fmt::format("bot: game {} made no progress for {} s at frame {} (screen: {}, seed {})",
                               m_oResults.size() + 1, kStuckFrames / 60, eng::Time::frameCount(),
                               m_oSituation, m_stConfig.m_nSeed);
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
    const EGameState state = game->GameState;
    if (state == EGameState::SHOOT && m_nLastState != int(EGameState::SHOOT)) {
        ++m_stGame.m_nShots;
        m_nProgressFrame = m_nFrame;
    }
    if (state == EGameState::PLAY || state == EGameState::SHOOT || state == EGameState::MERGE)
        m_stGame.m_dPlayTime += eng::Time::deltaTime();
    if (game->Score != m_nLastScore) m_nProgressFrame = m_nFrame;
    m_nLastScore = game->Score;
    m_nLastState = int(state);
    if (!m_bIsGameOver && state == EGameState::FINISH) {
        m_bIsGameOver = true;
        m_stGame.m_nScore = game->Score;
        m_stGame.m_nBestBlock = static_cast<int>(game->BestBlockType);
        m_stGame.m_nContinues = game->m_nRetryTimes;
    }
}

void CBotPlayer::OpenGame() {
    m_bIsGameOpen = true;
    m_bIsGameOver = false;
    m_stGame = {};
    m_nLastState = -1;
    m_nLastScore = 0;
    if (CValueTable::IsCreated()) {
        const char* keys[] = {"SCORE_MULTIPLY_VALUE_01", "SCORE_MULTIPLY_VALUE_02",
                              "SCORE_MULTIPLY_VALUE_03"};
        for (std::size_t i = 0; i < m_oMultiply.size(); ++i)
            m_oMultiply[i] = CValueTable::Instance()->GetInt(keys[i], 2 << i);
    }
}

void CBotPlayer::EndGame() {
    m_bIsGameOpen = false;
    m_oResults.push_back(m_stGame);
    if (m_pOut) {
        fmt::print(m_pOut, "{}", FormatBotGameLine(int(m_oResults.size()), m_stGame));
        std::fflush(m_pOut);
    }
}

bool CBotPlayer::Tap(ScriptHost& a_rHost, const std::string& a_oName, int a_nIndex) {
    const std::optional<eng::Vec2> p = a_rHost.FindObjectPoint(a_oName, a_nIndex);
    if (!p) return false;
    m_oInputs.push_back({EInput::DOWN, p->x, p->y});
    m_oInputs.push_back({EInput::UP, p->x, p->y});
    return true;
}

bool CBotPlayer::TapCell(ScriptHost& a_rHost, int a_nCol, int a_nRow) {
    const std::optional<eng::Vec2> p = a_rHost.FindCellPoint(a_nCol, a_nRow);
    if (!p) return false;
    m_oInputs.push_back({EInput::DOWN, p->x, p->y});
    m_oInputs.push_back({EInput::UP, p->x, p->y});
    return true;
}

void CBotPlayer::Act(ScriptHost& a_rHost) {
    const std::string& s = m_oSituation;
    const int action = m_nActions++;
    Wait(kRetryFrames);
    if (s == "game") {
        m_nActions = 0;
        Play(a_rHost);
    } else if (s == "title") {
        if (m_bIsGameOpen && m_bIsGameOver) EndGame();
        if (!finished()) Tap(a_rHost, "StartBtn");
    } else if (s == "AgreePopup") {
        if (action < 2) Tap(a_rHost, action == 0 ? "ServiceUI/AgreeBtn" : "PersonalUI/AgreeBtn");
        Wait(action == 0 ? 10 : kRetryFrames);
    } else if (s == "AlertPopup") {
        if (!Tap(a_rHost, "AlertPopup/CancelBtn")) Tap(a_rHost, "AlertPopup/OKBtn");
    } else if (s == "BoostItemPopup") {
        // Boosts come free with an advertisement, one try each, then the game starts.
        const char* ads[] = {"BoostItemAUI/AdsBtn", "BoostItemBUI/AdsBtn"};
        for (int step = action; step < 2; ++step) {
            if (!IsInteractable(ads[step])) continue;
            m_nActions = step + 1;
            Tap(a_rHost, ads[step]);
            Wait(kAdFrames);
            return;
        }
        m_nActions = 2;
        Tap(a_rHost, "BoostItemPopup/StartBtn");
    } else if (s == "RetryPopup") {
        if (IsInteractable("RetryPopup/CoinBtn"))
            Tap(a_rHost, "RetryPopup/CoinBtn");
        else
            Tap(a_rHost, "RetryPopup/AdsBtn");
        Wait(kAdFrames);
    } else if (s == "CelebrationPopup") {
        // The advertisement's bonus once; without its reward, the plain coins.
        if (action == 0 && IsInteractable("CelebrationPopup/AdsBtn")) {
            Tap(a_rHost, "CelebrationPopup/AdsBtn");
            Wait(kAdFrames);
        } else {
            Tap(a_rHost, "CelebrationPopup/GetBtn");
        }
    } else if (s == "ReadyPopup") {
        Tap(a_rHost, "ReadyPopup/TouchResponder");
    } else if (s == "PausePopup" || s == "PauseMenuPopup") {
        Tap(a_rHost, s + "/ContinueBtn");
    } else if (s == "GameOverPopup") {
        Tap(a_rHost, "GameOverPopup/CloseBtn");
    } else if (s == "GameItemUsePopup") {
        AimItem(a_rHost);
    } else if (s == "GameItemStorePopup") {
        a_rHost.BackKey();
    }
}

void CBotPlayer::Play(ScriptHost& a_rHost) {
    const CGameSceneManager* game = Func::FindGameSceneManager();
    Wait(1);
    if (!game || game->GameState != EGameState::PLAY) return;
    const STBotBoard board = ReadBotBoard(*game);
    if (board.m_bIsMoving || board.m_nShotCol < 0) return;
    if (board.Height(board.Tallest()) >= kItemHeight && m_nFrame - m_nItemFrame > kItemCooldownFrames) {
        PlayItem(a_rHost);
        if (!m_oInputs.empty()) return;
    }
    const int col = ChooseBotColumn(m_stConfig.m_eStrategy, board, m_oMultiply, m_oRandom);
    // Press over the shot's column, drag to the chosen one, release there.
    const int row = 2;
    const std::optional<eng::Vec2> from = a_rHost.FindCellPoint(board.m_nShotCol, row);
    const std::optional<eng::Vec2> to = a_rHost.FindCellPoint(col, row);
    if (!from || !to) return;
    m_oInputs.push_back({EInput::DOWN, from->x, from->y});
    m_oInputs.push_back({EInput::MOVE, to->x, to->y});
    m_oInputs.push_back({EInput::UP, to->x, to->y});
    Wait(int(m_oInputs.size()) + 1);
}

void CBotPlayer::PlayItem(ScriptHost& a_rHost) {
    if (!CUserInfoStorage::IsCreated()) return;
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    m_nItemFrame = m_nFrame;
    if (user.NumGameItemsA() <= 0 || !Tap(a_rHost, "ItemABtn")) {
        if (user.NumGameItemsB() > 0) Tap(a_rHost, "ItemBBtn");
    }
}

void CBotPlayer::AimItem(ScriptHost& a_rHost) {
    const CGameSceneManager* game = Func::FindGameSceneManager();
    if (!game) return;
    const STBotBoard board = ReadBotBoard(*game);
    const int tallest = board.Tallest();
    // Item A takes every block of the smallest value wherever the touch lands; item B
    // takes the block touched: the top of the highest column.
    TapCell(a_rHost, tallest, std::max(0, board.Height(tallest) - 1));
}

} // namespace kestrova
