#include "platform/sdl/DesktopModule.h"

#include "platform/sdl/SdlBackend.h"

extern "C" eng::Backend* kestrova_create_desktop_backend(const eng::SdlOptions& options) {
    return eng::SdlBackend::Create(options).release();
}

extern "C" bool kestrova_show_desktop_error(const char* title, const char* text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr) == 0;
}
