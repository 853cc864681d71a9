#pragma once
// Enabling and disabling a widget together with its press feedback: the widget's
// interactive state, and the touch fader, scaler and sound player on its object, which
// follow it (a disabled fader shows the disabled tint).
#include "engine/ui/Selectable.h"

namespace CExtension {

void ExSetInteractable(eng::Selectable* a_oSelectable, bool a_bIsInteractable);

} // namespace CExtension
