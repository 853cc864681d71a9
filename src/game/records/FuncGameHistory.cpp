#include "game/records/FuncGameHistory.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/CSaveQueue.h"
#include "data/storage/FuncBackup.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "foundation/Func.h"

#include <exception>

namespace {
void Save(const std::string& a_oPath, const CGameHistory& a_oHistory) {
    try {
        CSaveQueue::Instance().Write(a_oPath, a_oHistory.ToText());
    } catch (const std::exception& e) {
        Func::ShowLogError("the game history cannot be saved: {0}", e.what());
    }
}
} // namespace

CGameHistory Func::LoadGameHistory() {
    const std::string path = KAppDefine::G_DATA_PATH_GAME_HISTORY();
    std::string error;
    try {
        const std::optional<std::string> text = Func::ReadStringUpTo(path, CGameHistory::MAX_SIZE_TEXT);
        if (!text) return {};
        if (std::optional<CGameHistory> history = CGameHistory::FromText(*text, error)) return *history;
    } catch (const CSaveFileError& e) {
        error = e.what();
    }
    Func::ShowLogWarning("the game history cannot be read ({0}); it starts afresh", error);
    try {
        // A copy is kept where one can be; a link or an oversized file is simply replaced.
        Func::Backup(path, KDefine::B_DIR_NAME_BACKUP);
    } catch (const CSaveFileError&) {
    }
    CGameHistory fresh;
    Save(path, fresh);
    return fresh;
}

void Func::AddGameToHistory(int a_nScore, int a_nBestBlock) {
    CGameHistory history = LoadGameHistory();
    history.AddGame(a_nScore, a_nBestBlock);
    Save(KAppDefine::G_DATA_PATH_GAME_HISTORY(), history);
}
