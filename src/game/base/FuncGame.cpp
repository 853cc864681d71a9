#include "game/base/FuncGame.h"

#include "data/storage/CUserInfoStorage.h"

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

} // namespace

namespace Func {

void UpdateNumCoins(int a_nNumCoins, bool a_bIsReplace) {
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    user.SetNumCoins(Apply(user.NumCoins(), a_nNumCoins, a_bIsReplace));
    SaveUserRecord();
}

void UpdateNumGameItems(EGameItemType a_eItemType, int a_nNumItems, bool a_bIsReplace) {
    CUserInfo& user = CUserInfoStorage::Instance()->UserInfo();
    if (a_eItemType == EGameItemType::ITEM_A)
        user.SetNumGameItemsA(Apply(user.NumGameItemsA(), a_nNumItems, a_bIsReplace));
    else if (a_eItemType == EGameItemType::ITEM_B)
        user.SetNumGameItemsB(Apply(user.NumGameItemsB(), a_nNumItems, a_bIsReplace));
    SaveUserRecord();
}

} // namespace Func
