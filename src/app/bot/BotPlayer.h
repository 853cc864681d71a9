#pragma once
// The built-in player (--bot): plays whole games from the title, through the boost
// choice, to the game-over popup and back to the title, with a player's input only
// (touches through the script host, the same path a script's taps and drags take). It
// reads the screen as a player would: which popup is up, which buttons answer, the board.
//
// Choices: a continue is paid with coins when the coin button answers, else taken by the
// advertisement button (free on the desktop); boosts and the celebration's bonus are
// taken by advertisement when one is loaded, never bought with coins; an item in stock is
// used when a column stands five high (item A first, item B on the top of the highest
// column); any other popup is answered by its continue or cancel button.
#include "app/bot/BotReport.h"
#include "app/bot/BotStrategy.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

class CPopup;

namespace kestrova {

class ScriptHost;

struct STBotConfig {
    int m_nGames = 1;
    EBotStrategy m_eStrategy = EBotStrategy::GREEDY;
    std::uint32_t m_nSeed = 1;
};

class CBotPlayer {
public:
    // Game lines go to a_pOut as each game ends (none when null).
    CBotPlayer(const STBotConfig& a_rConfig, std::FILE* a_pOut);

    // Reads the state the frame left and gives the next input, which reaches the next frame.
    void Step(ScriptHost& a_rHost);
    // All games played and back on the title, or stuck (see error()).
    bool finished() const { return m_bIsStuck || int(m_oResults.size()) >= m_stConfig.m_nGames; }
    // Why the player stopped before its games were played; empty otherwise.
    const std::string& error() const { return m_oError; }
    const std::vector<STBotGameResult>& results() const { return m_oResults; }
    const STBotConfig& config() const { return m_stConfig; }

    // A game that shows no progress (no shot, no score, no new screen) for this long is stuck.
    static constexpr std::int64_t kStuckFrames = 60 * 60;

private:
    enum class EInput { DOWN, MOVE, UP };
    struct STInput {
        EInput m_eKind;
        eng::Vec2 m_stPoint; // reference coordinates
    };

    // The popup on top, else "game", "title" or "loading".
    std::string CurrentScreen() const;
    void Observe();
    void Act(ScriptHost& a_rHost);
    void Play(ScriptHost& a_rHost);
    void PlayItem(ScriptHost& a_rHost);
    void AimItem(ScriptHost& a_rHost);
    // Taps the first active object of the name ("PARENT/NAME" as a script writes it).
    bool Tap(ScriptHost& a_rHost, const std::string& a_oName);
    void QueueTap(eng::Vec2 a_stPoint);
    void Wait(int a_nFrames) { m_nNextActionFrame = m_nFrame + a_nFrames; }
    void OpenGame();
    void EndGame();

    STBotConfig m_stConfig;
    std::FILE* m_pOut = nullptr;
    std::mt19937 m_oRandom;

    std::int64_t m_nFrame = 0;
    std::deque<STInput> m_oInputs;
    std::string m_oScreen;
    // The navigation's top component and its cast, kept while it stays on top.
    mutable eng::InstanceId m_nTopId = 0;
    mutable const CPopup* m_pTopPopup = nullptr;
    std::int64_t m_nNextActionFrame = 0;
    int m_nActions = 0; // actions taken on the present screen
    std::int64_t m_nProgressFrame = 0;
    bool m_bIsStuck = false;
    std::string m_oError;

    // The game in progress.
    bool m_bIsGameOpen = false;
    bool m_bIsGameOver = false;
    STBotGameResult m_stGame;
    int m_nLastState = -1;
    int m_nLastScore = 0;
    int m_nLastCoins = -1;
    std::int64_t m_nItemFrame = -1000000;
    std::vector<STBotGameResult> m_oResults;
};

} // namespace kestrova
