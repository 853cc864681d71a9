/*
 * Keeps the plain Pos vector and its three stored floats in step: copied out before writing,
 * rebuilt after reading.
 */
#include "data/records/CBlockInfo.h"

#include "data/storage/KDataDefine.h"

CBlockInfo::CBlockInfo() : CBaseInfo(std::string(KAppDefine::G_VERSION_BLOCK_INFO)) {}

void CBlockInfo::OnBeforeSerialize() {
    SetFloat(KEY_POS_X, Pos.x);
    SetFloat(KEY_POS_Y, Pos.y);
    SetFloat(KEY_POS_Z, Pos.z);
}

void CBlockInfo::OnAfterDeserialize() {
    CBaseInfo::OnAfterDeserialize();
    Pos = eng::Vec3(PosX(), PosY(), PosZ());
}
