#include "game/base/FuncGame.h"

#include "data/codec/CInfoCodec.h"
#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/FuncFile.h"
#include "data/storage/KDataDefine.h"
#include "foundation/Func.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

int Apply(int a_nValue, int a_nAmount, bool a_bIsReplace) {
    const std::int64_t result =
        a_bIsReplace ? a_nAmount : static_cast<std::int64_t>(a_nValue) + static_cast<std::int64_t>(a_nAmount);
    return static_cast<int>(std::clamp<std::int64_t>(result, 0, INT_MAX));
}

template <typename TSave>
bool TrySave(const char* a_pName, TSave a_oSave) {
    try {
        a_oSave();
        return true;
    } catch (const CSaveFileError& oError) {
        Func::ShowLogError("{0} was not saved: {1}", a_pName, oError.what());
    } catch (const std::exception& oError) {
        Func::ShowLogError("{0} was not saved: {1}", a_pName, oError.what());
    }
    return false;
}

// Whether the file layer holds exactly these bytes at the path: the write of them still
// waiting, else the file. An unreadable file holds nothing.
bool IsHeld(const std::string& a_oFilepath, const std::vector<std::uint8_t>& a_oBytes) {
    try {
        const auto oHeld = Func::ReadSecurityBytes(a_oFilepath, KDefine::B_MAX_SIZE_SAVE_FILE);
        return oHeld && *oHeld == a_oBytes;
    } catch (const CSaveFileError&) {
        return false;
    }
}

// Writes the record as its storage does (see CInfoFile::Write), unless nothing changed:
// a record encoded to the bytes last handed over for the file, and held by the file
// layer, is not written again. The check against the file layer makes a write that failed
// (or a file changed since) count as a change. a_oLast is that record's last bytes.
template <typename TInfo>
void SaveChanged(const std::string& a_oFilepath, TInfo& a_oInfo, std::vector<std::uint8_t>& a_oLast) {
    std::vector<std::uint8_t> oBytes = CInfoCodec::Serialize(&a_oInfo);
    if (oBytes == a_oLast && IsHeld(a_oFilepath, oBytes)) return;
    Func::WriteSecurityBytesQueued(a_oFilepath, oBytes);
    a_oLast = std::move(oBytes);
}

} // namespace

namespace Func {

void UpdateNumCoins(int a_nNumCoins, bool a_bIsReplace) {
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    user.SetNumCoins(Apply(user.NumCoins(), a_nNumCoins, a_bIsReplace));
    SaveUserInfo();
}

void UpdateNumGameItems(EGameItemType a_eItemType, int a_nNumItems, bool a_bIsReplace) {
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    if (a_eItemType == EGameItemType::ITEM_A)
        user.SetNumGameItemsA(Apply(user.NumGameItemsA(), a_nNumItems, a_bIsReplace));
    else if (a_eItemType == EGameItemType::ITEM_B)
        user.SetNumGameItemsB(Apply(user.NumGameItemsB(), a_nNumItems, a_bIsReplace));
    SaveUserInfo();
}

bool SaveUserInfo() {
    static std::vector<std::uint8_t> s_oLast;
    return TrySave("the user record", [] {
        SaveChanged(KDefine::B_DATA_PATH_USER_INFO(), CUserInfoStorage::Instance()->UserInfo(), s_oLast);
    });
}

bool SaveGameInfo() {
    static std::vector<std::uint8_t> s_oLast;
    return TrySave("the game record", [] {
        SaveChanged(KAppDefine::G_DATA_PATH_GAME_INFO(), CGameInfoStorage::Instance()->GameInfo(), s_oLast);
    });
}

bool SaveBoardInfo() {
    static std::vector<std::uint8_t> s_oLast;
    return TrySave("the board record", [] {
        SaveChanged(KAppDefine::G_DATA_PATH_BOARD_INFO(), CBoardInfoStorage::Instance()->BoardInfo(),
                    s_oLast);
    });
}

} // namespace Func
