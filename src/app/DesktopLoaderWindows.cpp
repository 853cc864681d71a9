#include "app/DesktopLoader.h"

#include "platform/sdl/SdlBackend.h"

namespace kestrova {

// On Windows the desktop back end is linked into the program (a DLL cannot take the
// engine from the program that loads it); SDL's DLLs are loaded with the program.
std::unique_ptr<eng::Backend> OpenDesktopBackend(const eng::SdlOptions& options) {
    return eng::SdlBackend::Create(options);
}

} // namespace kestrova
