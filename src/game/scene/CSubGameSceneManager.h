#pragma once
// The game scene's manager as placed in "02.GameScene".
#include "game/scene/CGameSceneManager.h"

class CSubGameSceneManager : public CGameSceneManager {};
