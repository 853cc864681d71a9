#pragma once
// The records popup: the player's own records, opened by the ranking button where the
// platform has no leaderboard (a desktop, a browser). Best score, games played and total
// play time come from the user record, the best block ever and the last games (score and
// best block, newest first) from the game history file. It shows the records as they were
// when it opened and stays open until closed (close button or back key).
//
// Template: "Contents" holds "StatRoot" with "BestScoreText", "BestBlockText",
// "GamesPlayedText" and "PlayTimeText"; "GameRoot" with "Game1".."Game10", each holding
// "RankText", "ScoreText" and "BlockText"; "NoGamesText", shown while there are no games;
// and a "CloseBtn".
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/popup/CPopup.h"

#include <nlohmann/json.hpp>

#include <string>

class CRecordsPopup : public CPopup {
public:
    // Total play time as hours, minutes and seconds ("0:05:07"); below 0 or not a number
    // shows as no time.
    static std::string PlayTimeText(float a_fSeconds);

    void Awake() override;
    // Fills the stats and the game rows from the user record and the game history.
    void Init();
    // What the popup shows, read from its texts: {"bestScore", "bestBlock", "gamesPlayed",
    // "playTime", "games": [{"score", "bestBlock"}...] (the shown rows, in order),
    // "noGamesShown"}.
    nlohmann::ordered_json ShownJson() const;

protected:
    eng::Ref<eng::GameObject> m_oStatRoot;
    eng::Ref<eng::GameObject> m_oGameRoot;
    eng::Ref<eng::GameObject> m_oNoGamesText;
};
