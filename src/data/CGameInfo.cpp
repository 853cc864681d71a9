#include "data/CGameInfo.h"

#include "data/KDataDefine.h"

CGameInfo::CGameInfo() : CBaseInfo(std::string(KDataDefine::G_VERSION_GAME_INFO)) {}
