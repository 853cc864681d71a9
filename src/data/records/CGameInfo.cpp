/*
 * Hands the game record's version constant to its base class.
 */
#include "data/records/CGameInfo.h"

#include "data/storage/KDataDefine.h"

CGameInfo::CGameInfo() : CBaseInfo(std::string(KAppDefine::G_VERSION_GAME_INFO)) {}
