#include "platform/sdl/DesktopModule.h"

#include "platform/sdl/SdlBackend.h"

#include <cstdio>

extern "C" eng::Backend* kestrova_create_desktop_backend(const eng::SdlOptions& options) {
    return eng::SdlBackend::Create(options).release();
}

extern "C" bool kestrova_show_desktop_error(const char* title, const char* text) {
    // A box of the display's own, over a hidden window of it (without one SDL may ask a
    // helper program of another desktop for the box).
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_Window* owner =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1, SDL_WINDOW_HIDDEN);
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, owner) == 0;
    if (!shown) std::fprintf(stderr, "kestrova: cannot show a message box: %s\n", SDL_GetError());
    if (owner) SDL_DestroyWindow(owner);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    return shown;
}
