#pragma once
// Names the SDL render driver for the scope of a test, then puts back what was there.
#include <SDL2/SDL.h>

#include <string>

namespace sdltest {

class RenderDriverHint {
public:
    explicit RenderDriverHint(const char* driver) {
        const char* previous = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        m_previous = previous ? previous : "";
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    }
    ~RenderDriverHint() {
        if (m_previous.empty())
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        else
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, m_previous.c_str());
    }
    RenderDriverHint(const RenderDriverHint&) = delete;
    RenderDriverHint& operator=(const RenderDriverHint&) = delete;

private:
    std::string m_previous;
};

} // namespace sdltest
