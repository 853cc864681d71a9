/*
 * Copies the board's Pos into three stored floats before writing and rebuilds it after reading; an
 * absent coordinate becomes 0.
 */
#include "data/records/CBoardInfo.h"

#include "data/storage/KDataDefine.h"

CBoardInfo::CBoardInfo() : CBaseInfo(std::string(KAppDefine::G_VERSION_BOARD_INFO)) {}

void CBoardInfo::OnBeforeSerialize() {
    SetFloat(KEY_POS_X, Pos.x);
    SetFloat(KEY_POS_Y, Pos.y);
    SetFloat(KEY_POS_Z, Pos.z);
}

void CBoardInfo::OnAfterDeserialize() {
    CBaseInfo::OnAfterDeserialize();
    Pos = eng::Vec3(PosX(), PosY(), PosZ());
}
