/*
 * Changes the coin and item counts of the shared user record and saves records through their
 * storages. An update reads the present count, works out the new one with Apply, stores it and
 * then saves. The update methods drop the result of that save, so after a failed one the new count
 * still stands in memory. The public saves run through TrySave, which turns a caught exception
 * into a log line and false.
 */
#include "game/base/FuncGame.h"

#include "data/storage/CBoardInfoStorage.h"
#include "data/storage/CGameInfoStorage.h"
#include "data/storage/CSaveFileError.h"
#include "data/storage/CUserInfoStorage.h"
#include "data/storage/KDataDefine.h"
#include "foundation/Func.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

int Apply(int a_nValue, int a_nAmount, bool a_bIsReplace) {
    // Summed in 64 bits so that the clamp sees the true result: INT_MAX plus 1 stays at INT_MAX
    // instead of overflowing, and 10 coins less 15 give 0.
    const std::int64_t result =
        a_bIsReplace ? a_nAmount : static_cast<std::int64_t>(a_nValue) + static_cast<std::int64_t>(a_nAmount);
    return static_cast<int>(std::clamp<std::int64_t>(result, 0, INT_MAX));
}

template <typename TSave>
bool TrySave(const char* a_pName, TSave a_oSave) {
    // Only the exception types named below end here; anything else thrown passes on to the caller.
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
    return TrySave("the user record",
                   [] { CUserInfoStorage::Instance()->SaveUserInfo(KDefine::B_DATA_PATH_USER_INFO()); });
}

bool SaveGameInfo() {
    return TrySave("the game record",
                   [] { CGameInfoStorage::Instance()->SaveGameInfo(KAppDefine::G_DATA_PATH_GAME_INFO()); });
}

bool SaveBoardInfo() {
    return TrySave("the board record", [] {
        CBoardInfoStorage::Instance()->SaveBoardInfo(KAppDefine::G_DATA_PATH_BOARD_INFO());
    });
}

} // namespace Func
