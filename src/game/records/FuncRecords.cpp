#include "game/records/FuncRecords.h"

#include "data/codec/CInfoCodec.h"
#include "data/storage/CAppInfoStorage.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "foundation/Func.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace {

// Runs a save; a failure of any kind is logged, never thrown at the frame.
bool Save(std::string_view a_oName, const std::function<void()>& a_oSave) {
    try {
        a_oSave();
        return true;
    } catch (const std::exception& e) {
        Func::ShowLogError("the {0} record cannot be saved: {1}", a_oName, e.what());
        return false;
    }
}

// Whether the file layer holds exactly these bytes at the path: the write of them still
// waiting, else the file. An unreadable file holds nothing.
bool IsHeld(const std::string& a_oFilepath, const std::vector<std::uint8_t>& a_oBytes) {
    try {
        const auto held = Func::ReadSecurityBytes(a_oFilepath, KDefine::B_MAX_SIZE_SAVE_FILE);
        return held && *held == a_oBytes;
    } catch (const CSaveFileError&) {
        return false;
    }
}

// Writes the storage's record as the storage does (see CInfoFile::Write), unless nothing
// changed: a record encoded to the bytes last handed over for the file, and held by the
// file layer, is not written again. The check against the file layer makes a write that
// failed (or a file changed since) count as a change. A file the storage left in place is
// not written (see CInfoStorage::StartAfresh).
template <typename TStorage, typename TInfo>
bool SaveChanged(std::string_view a_oName, const std::string& a_oFilepath, TStorage* a_pStorage,
                 TInfo& a_oInfo) {
    static std::vector<std::uint8_t> s_oLast;
    return Save(a_oName, [&] {
        if (a_pStorage->IsLeftInPlace(a_oFilepath)) return;
        std::vector<std::uint8_t> bytes = CInfoCodec::Serialize(&a_oInfo);
        if (bytes == s_oLast && IsHeld(a_oFilepath, bytes)) return;
        Func::WriteSecurityBytesQueued(a_oFilepath, bytes);
        s_oLast = std::move(bytes);
    });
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
    CAppInfoStorage* storage = CAppInfoStorage::Instance();
    return SaveChanged("app", KDefine::B_DATA_PATH_APP_INFO(), storage, storage->AppInfo());
}

bool Func::SaveUserRecord() {
    CUserInfoStorage* storage = CUserInfoStorage::Instance();
    return SaveChanged("user", KDefine::B_DATA_PATH_USER_INFO(), storage, storage->UserInfo());
}

bool Func::SaveGameRecord() {
    CGameInfoStorage* storage = CGameInfoStorage::Instance();
    return SaveChanged("game", KAppDefine::G_DATA_PATH_GAME_INFO(), storage, storage->GameInfo());
}

bool Func::SaveBoardRecord() {
    CBoardInfoStorage* storage = CBoardInfoStorage::Instance();
    return SaveChanged("board", KAppDefine::G_DATA_PATH_BOARD_INFO(), storage, storage->BoardInfo());
}
