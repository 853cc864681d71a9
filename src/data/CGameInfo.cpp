/*
 * Passes the game record's version text to the base class on construction.
 */
#include "data/CGameInfo.h"

#include "data/KDataDefine.h"

CGameInfo::CGameInfo() : CBaseInfo(std::string(KAppDefine::G_VERSION_GAME_INFO)) {}
