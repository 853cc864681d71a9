#include "scenes/title/CRecordsPopup.h"

#include "data/records/EBlockType.h"
#include "data/storage/CUserInfoStorage.h"
#include "engine/ui/Text.h"
#include "game/records/FuncGameHistory.h"
#include "scenes/KSceneDefine.h"

#include <fmt/format.h>

#include <cmath>

namespace {
constexpr std::string_view NO_VALUE = "-";

eng::Text* FindText(eng::GameObject* a_oRoot, std::string_view a_oName) {
    eng::GameObject* object = a_oRoot ? a_oRoot->Find(a_oName) : nullptr;
    return object ? object->GetComponent<eng::Text>() : nullptr;
}

void SetText(eng::GameObject* a_oRoot, std::string_view a_oName, const std::string& a_oText) {
    if (eng::Text* text = FindText(a_oRoot, a_oName)) text->SetText(a_oText);
}

std::string ShownText(eng::GameObject* a_oRoot, std::string_view a_oName) {
    const eng::Text* text = FindText(a_oRoot, a_oName);
    return text ? text->text() : std::string();
}

std::string BlockText(int a_nBlock) {
    return a_nBlock >= static_cast<int>(EBlockType::BLOCK_TYPE_A) ? std::to_string(a_nBlock)
                                                                  : std::string(NO_VALUE);
}

eng::GameObject* GameRow(eng::GameObject* a_oRoot, std::size_t a_nIndex) {
    return a_oRoot ? a_oRoot->Find(fmt::format("{0}{1}", KDefine::TSS_OBJ_NAME_RECORDS_GAME, a_nIndex + 1))
                   : nullptr;
}
} // namespace

std::string CRecordsPopup::PlayTimeText(float a_fSeconds) {
    // Whole seconds; a record far past any real play time is capped so that it converts.
    const double seconds = std::isfinite(a_fSeconds) && a_fSeconds > 0 ? std::floor(a_fSeconds) : 0.0;
    const auto total = static_cast<long long>(std::min(seconds, 3600.0 * 1e9));
    return fmt::format("{0}:{1:02}:{2:02}", total / 3600, total / 60 % 60, total % 60);
}

void CRecordsPopup::Awake() {
    CPopup::Awake();
    if (eng::GameObject* contents = ContentRoot()) {
        m_oStatRoot = contents->Find(KDefine::TSS_OBJ_NAME_RECORDS_STAT_ROOT);
        m_oGameRoot = contents->Find(KDefine::TSS_OBJ_NAME_RECORDS_GAME_ROOT);
        m_oNoGamesText = contents->Find(KDefine::TSS_OBJ_NAME_RECORDS_NO_GAMES_TEXT);
    }
}

void CRecordsPopup::Init() {
    const CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    const CGameHistory history = Func::LoadGameHistory();
    eng::GameObject* stats = m_oStatRoot.Get();
    SetText(stats, "BestScoreText", std::to_string(user.BestScore()));
    SetText(stats, "BestBlockText", BlockText(history.BestBlock()));
    SetText(stats, "GamesPlayedText", std::to_string(user.SumPlayTimes()));
    SetText(stats, "PlayTimeText", PlayTimeText(user.TotalPlayTime()));
    const auto& games = history.Games();
    for (std::size_t i = 0; i < CGameHistory::MAX_NUM_GAMES; ++i) {
        eng::GameObject* row = GameRow(m_oGameRoot.Get(), i);
        if (!row) continue;
        row->SetActive(i < games.size());
        if (i >= games.size()) continue;
        SetText(row, "RankText", std::to_string(i + 1));
        SetText(row, "ScoreText", std::to_string(games[i].m_nScore));
        SetText(row, "BlockText", BlockText(games[i].m_nBestBlock));
    }
    if (eng::GameObject* none = m_oNoGamesText.Get()) none->SetActive(games.empty());
}

nlohmann::ordered_json CRecordsPopup::ShownJson() const {
    eng::GameObject* stats = m_oStatRoot.Get();
    nlohmann::ordered_json out;
    out["bestScore"] = ShownText(stats, "BestScoreText");
    out["bestBlock"] = ShownText(stats, "BestBlockText");
    out["gamesPlayed"] = ShownText(stats, "GamesPlayedText");
    out["playTime"] = ShownText(stats, "PlayTimeText");
    auto games = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < CGameHistory::MAX_NUM_GAMES; ++i) {
        eng::GameObject* row = GameRow(m_oGameRoot.Get(), i);
        if (!row || !row->activeSelf()) continue;
        games.push_back({{"score", ShownText(row, "ScoreText")}, {"bestBlock", ShownText(row, "BlockText")}});
    }
    out["games"] = games;
    const eng::GameObject* none = m_oNoGamesText.Get();
    out["noGamesShown"] = none && none->activeSelf();
    return out;
}
