#include "app/DesktopLoader.h"

#include "platform/sdl/SdlBackend.h"

// The desktop back end's entry point (src/platform/sdl/DesktopModule.cpp), linked in here.
extern "C" bool kestrova_show_desktop_error(const char* title, const char* text);

namespace kestrova {

// On Windows the desktop back end is linked into the program (a DLL cannot take the
// engine from the program that loads it); SDL's DLLs are loaded with the program.
std::unique_ptr<eng::Backend> OpenDesktopBackend(const eng::SdlOptions& options) {
    return eng::SdlBackend::Create(options);
}

bool ShowDesktopError(const std::string& a_oText) {
    return kestrova_show_desktop_error("Kestrova", a_oText.c_str());
}

} // namespace kestrova
