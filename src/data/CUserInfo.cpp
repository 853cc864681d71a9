/*
 * Passes the user record's version text to the base class on construction.
 */
#include "data/CUserInfo.h"

#include "data/KDataDefine.h"

CUserInfo::CUserInfo() : CBaseInfo(std::string(KAppDefine::G_VERSION_USER_INFO)) {}
