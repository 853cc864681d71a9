#pragma once
// Where the demo scene's popups go: its "PopupUIs" and "TopmostUIs" roots. The demo has
// no scene manager to lay the screen out, so SetupDemoPopups gives the framework the
// canvas size its touch blockers cover and has toasts made under the demo's topmost root.
#include "engine/core/GameObject.h"

#include <string_view>

void SetupDemoPopups();
eng::GameObject* DemoPopupRoot(std::string_view a_oName);
