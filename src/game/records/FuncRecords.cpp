#include "game/records/FuncRecords.h"

#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CUserInfoStorage.h"
#include "foundation/Func.h"

namespace {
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
                      const std::function<void()>& a_oStartAfresh) {
    try {
        a_oLoad();
        return;
    } catch (const CSaveFileError& e) {
        Func::ShowLogError("the {0} record cannot be read: {1}", a_oName, e.what());
    }
    Save(a_oName, a_oStartAfresh);
}

void Func::LoadAppRecord() {
    const std::string path = KDefine::B_DATA_PATH_APP_INFO();
    CAppInfoStorage* storage = CAppInfoStorage::Instance();
    LoadRecord(
        "app", [&] { storage->LoadAppInfo(path); }, [&] { storage->StartAfresh(path); });
}

void Func::LoadUserRecord() {
    const std::string path = KDefine::B_DATA_PATH_USER_INFO();
    CUserInfoStorage* storage = CUserInfoStorage::Instance();
    LoadRecord(
        "user", [&] { storage->LoadUserInfo(path); }, [&] { storage->StartAfresh(path); });
}

void Func::LoadGameRecord() {
    const std::string path = KAppDefine::G_DATA_PATH_GAME_INFO();
    CGameInfoStorage* storage = CGameInfoStorage::Instance();
    LoadRecord(
        "game", [&] { storage->LoadGameInfo(path); }, [&] { storage->StartAfresh(path); });
}

void Func::LoadBoardRecord() {
    const std::string path = KAppDefine::G_DATA_PATH_BOARD_INFO();
    CBoardInfoStorage* storage = CBoardInfoStorage::Instance();
    LoadRecord(
        "board", [&] { storage->LoadBoardInfo(path); }, [&] { storage->StartAfresh(path); });
}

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
