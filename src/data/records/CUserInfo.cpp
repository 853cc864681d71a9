/*
 * Hands the user record's version constant to its base class.
 */
#include "data/records/CUserInfo.h"

#include "data/storage/KDataDefine.h"

CUserInfo::CUserInfo() : CBaseInfo(std::string(KAppDefine::G_VERSION_USER_INFO)) {}
