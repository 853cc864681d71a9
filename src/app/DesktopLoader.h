#pragma once
// Opens the desktop back end: loads its module (beside the program, else where the build
// put it) on first use, then asks it for a window. Headless runs never call this, so they
// never load SDL. On Windows the back end is linked into the program instead
// (DesktopLoaderWindows.cpp).
#include "engine/core/Backend.h"
#include "platform/sdl/SdlOptions.h"

#include <memory>

namespace kestrova {

// None, with the reason on stderr, when the module cannot be loaded or no window opens.
std::unique_ptr<eng::Backend> OpenDesktopBackend(const eng::SdlOptions& options);

} // namespace kestrova
