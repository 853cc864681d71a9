#pragma once
// Gamepads through SDL's game controller API, as keys: the d-pad and the left stick are
// the arrows (left and right aim, every direction moves a popup's focus), A is Space
// (drops, presses the focused button), B is Escape (back), Start is Pause. Pads plugged
// in or out while the game runs are opened and closed as they come and go.
#include "engine/ui/Input.h"

#include <SDL2/SDL.h>

#include <array>
#include <map>

namespace eng::sdl {

class Gamepads {
public:
    // Starts SDL's game controller subsystem and opens the pads already plugged in; false
    // when the subsystem cannot start (the game then plays without pads).
    bool Open();
    ~Gamepads();
    // Takes a pad's event (plugging, buttons, the stick) and pushes its keys to Input;
    // false for any other event.
    bool HandleEvent(const SDL_Event& event);
    std::size_t count() const { return m_pads.size(); }

    // How far the stick must lean to press an arrow, and back under which it lets go.
    static constexpr Sint16 kPress = 16000, kRelease = 8000;

private:
    void Add(int deviceIndex);
    void Remove(SDL_JoystickID id);
    void Stick(SDL_JoystickID id, Uint8 axis, Sint16 value);

    struct Pad {
        SDL_GameController* controller = nullptr;
        // The arrow each stick axis holds down (None when centred): x, then y.
        std::array<KeyCode, 2> held{KeyCode::None, KeyCode::None};
    };
    std::map<SDL_JoystickID, Pad> m_pads;
    bool m_open = false;
};

// The key a pad's button stands for; None for the buttons the game does not use.
KeyCode KeyOfPadButton(Uint8 button);

} // namespace eng::sdl
