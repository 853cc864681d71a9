#include "app/FullScreenKey.h"

#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace kestrova {

void FullScreenKeySystem::PreUpdate() {
    if (eng::Input::GetKeyDown(eng::KeyCode::F11)) eng::Screen::SetFullScreen(!eng::Screen::fullScreen());
}

} // namespace kestrova
