#pragma once
// The records the data benchmarks encode and save: a user record of a seasoned player and
// a full board.
#include "data/records/CBoardInfo.h"
#include "data/records/CUserInfo.h"

namespace bench {

inline CUserInfo MakeUserInfo() {
    CUserInfo oInfo;
    oInfo.SetIsDisableVibrate(true);
    oInfo.SetIsDisableNotification(true);
    oInfo.SetIsEnableTutorial(true);
    oInfo.SetUserType(EUserType::USER_A);
    oInfo.SetIsAgree(true);
    oInfo.SetIsAgreeTracking(true);
    oInfo.SetIsEnableShowTrackingDescPopup(false);
    oInfo.SetIsMuteBGSnd(false);
    oInfo.SetIsMuteFXSnds(false);
    oInfo.SetNumCoins(12345);
    oInfo.SetNumGameItemsA(3);
    oInfo.SetNumGameItemsB(1);
    oInfo.SetBestScore(987654);
    oInfo.SetSumSessions(42);
    oInfo.SetSumPlayTimes(120);
    oInfo.SetTotalPlayTime(36512.25f);
    oInfo.SetBestBlockType(EBlockType::BLOCK_TYPE_K);
    return oInfo;
}

// Every cell of the 5 x 6 board holds a block.
inline CBoardInfo MakeFullBoardInfo() {
    CBoardInfo oInfo;
    oInfo.SetIsBuyBoostItemB(true);
    oInfo.SetStartBlockType(EBlockType::BLOCK_TYPE_C);
    oInfo.Pos = eng::Vec3(0.0f, -3.2f, 0.0f);
    for (int nRow = 0; nRow < 6; ++nRow) {
        for (int nCol = 0; nCol < 5; ++nCol) {
            CBlockInfo oBlock;
            oBlock.SetBlockType(static_cast<EBlockType>(2 << ((nRow * 5 + nCol) % 12)));
            oBlock.SetBlockKinds(EBlockKinds::NORMAL);
            oBlock.Pos = eng::Vec3(126.0f + 117.0f * nCol, 58.5f + 117.0f * nRow, 0.0f);
            oInfo.BlockInfoList.push_back(oBlock);
        }
    }
    return oInfo;
}

} // namespace bench
