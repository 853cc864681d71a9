#pragma once
// Opens the desktop back end: loads its module (beside the program in a build tree, else
// in the install's lib/kestrova/) on first use, then asks it for a window. Headless runs
// never call this, so they never load SDL. On Windows the back end is linked into the
// program instead (DesktopLoaderWindows.cpp).
#include "engine/core/Backend.h"
#include "platform/sdl/SdlOptions.h"

#include <memory>
#include <string>

namespace kestrova {

// None, with the reason on stderr, when the module cannot be loaded or no window opens.
std::unique_ptr<eng::Backend> OpenDesktopBackend(const eng::SdlOptions& options);
// Shows the error in a message box (a copy started from a launcher has no terminal) and
// returns when it is closed; false when there is no desktop to show it on.
bool ShowDesktopError(const std::string& a_oText);

} // namespace kestrova
