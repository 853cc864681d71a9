#pragma once
// Marks the object that hears the scene (the main camera). Every sound plays flat, so the
// listener carries no settings; scenes add, enable and remove it to say which camera
// listens.
#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {};

} // namespace eng
