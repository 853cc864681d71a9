#include "game/popup/GamePopupComponents.h"

#include "engine/core/ComponentFactory.h"

void RegisterGamePopupComponents() {}
