/*
 * Loads and saves the app, user, game and board records while turning file errors into log lines
 * and, for saves, a bool. Each record's function pairs a storage singleton with its file path and
 * hands the work over as lambdas, so the error handling sits only in LoadRecord and Save.
 * CSaveFileError is the only type caught; another exception still reaches the caller.
 */
#include "game/records/FuncRecords.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "foundation/Func.h"

namespace {
// The name serves the log text alone; which storage and file are written is up to the callback.
bool Save(std::string_view a_oName, const std::function<void()>& a_oSave) {
    try {
        a_oSave();
        return true;
    } catch (const CSaveFileError& e) {
        Func::ShowLogError("the {0} record cannot be saved: {1}", a_oName, e.what());
        return false;
    }
}
} // namespace

void Func::LoadRecord(std::string_view a_oName, const std::function<void()>& a_oLoad,
                      const std::function<void()>& a_oReset, const std::function<void()>& a_oSave,
                      const std::string& a_oFilepath) {
    try {
        a_oLoad();
        return;
    } catch (const CSaveFileError& e) {
        Func::ShowLogError(
            "the {0} record cannot be read ({1}); it is moved to the backup folder and started "
            "afresh",
            a_oName, e.what());
    }
    // The copy has to come before the save below, which writes to the same path. A failed copy is
    // logged and the fresh start goes on.
    try {
        Func::Backup(a_oFilepath, KDefine::B_DIR_NAME_BACKUP);
    } catch (const CSaveFileError& e) {
        Func::ShowLogError("the {0} record cannot be backed up: {1}", a_oName, e.what());
    }
    // Resetting first makes the new file hold a fresh record, whatever the failed load left in the
    // storage.
    a_oReset();
    // The result is not needed: Save has logged a failure, and the game continues with the fresh
    // record in memory.
    Save(a_oName, a_oSave);
}

// The lambdas capture path and storage by reference, which holds because LoadRecord runs them
// before it returns.
void Func::LoadAppRecord() {
    const std::string path = KDefine::B_DATA_PATH_APP_INFO();
    CAppInfoStorage* storage = CAppInfoStorage::Instance();
    LoadRecord(
        "app", [&] { storage->LoadAppInfo(path); }, [&] { storage->Reset(); },
        [&] { storage->SaveAppInfo(path); }, path);
}

void Func::LoadUserRecord() {
    const std::string path = KDefine::B_DATA_PATH_USER_INFO();
    CUserInfoStorage* storage = CUserInfoStorage::Instance();
    LoadRecord(
        "user", [&] { storage->LoadUserInfo(path); }, [&] { storage->Reset(); },
        [&] { storage->SaveUserInfo(path); }, path);
}

void Func::LoadGameRecord() {
    const std::string path = KAppDefine::G_DATA_PATH_GAME_INFO();
    CGameInfoStorage* storage = CGameInfoStorage::Instance();
    LoadRecord(
        "game", [&] { storage->LoadGameInfo(path); }, [&] { storage->Reset(); },
        [&] { storage->SaveGameInfo(path); }, path);
}

void Func::LoadBoardRecord() {
    const std::string path = KAppDefine::G_DATA_PATH_BOARD_INFO();
    CBoardInfoStorage* storage = CBoardInfoStorage::Instance();
    LoadRecord(
        "board", [&] { storage->LoadBoardInfo(path); }, [&] { storage->Reset(); },
        [&] { storage->SaveBoardInfo(path); }, path);
}

// The path is built inside the callback, so a CSaveFileError thrown while building it is logged as
// well.
bool Func::SaveAppRecord() {
    return Save("app", [] { CAppInfoStorage::Instance()->SaveAppInfo(KDefine::B_DATA_PATH_APP_INFO()); });
}

bool Func::SaveUserRecord() {
    return Save("user", [] { CUserInfoStorage::Instance()->SaveUserInfo(KDefine::B_DATA_PATH_USER_INFO()); });
}

bool Func::SaveGameRecord() {
    return Save("game",
                [] { CGameInfoStorage::Instance()->SaveGameInfo(KAppDefine::G_DATA_PATH_GAME_INFO()); });
}

bool Func::SaveBoardRecord() {
    return Save("board",
                [] { CBoardInfoStorage::Instance()->SaveBoardInfo(KAppDefine::G_DATA_PATH_BOARD_INFO()); });
}
