#include "platform/sdl/Gamepads.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace eng::sdl {

KeyCode KeyOfPadButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return KeyCode::RightArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_A:
        return KeyCode::Space;
    case SDL_CONTROLLER_BUTTON_B:
        return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_START:
        return KeyCode::Pause;
    default:
        return KeyCode::None;
    }
}

bool Gamepads::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(fmt::format("No gamepads: {}", SDL_GetError()));
        return false;
    }
    m_open = true;
    // Pads already plugged in arrive as added events too; opening them twice is harmless.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Add(i);
    return true;
}

Gamepads::~Gamepads() {
    for (auto& [id, pad] : m_pads)
        SDL_GameControllerClose(pad.controller);
    if (m_open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (m_pads.count(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    m_pads[id].controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info(fmt::format("Gamepad {} plugged in", name ? name : "?"));
}

void Gamepads::Remove(SDL_JoystickID id) {
    const auto it = m_pads.find(id);
    if (it == m_pads.end()) return;
    for (KeyCode k : it->second.held)
        if (k != KeyCode::None) Input::PushKeyUp(k); // an arrow held as it went stays not held
    SDL_GameControllerClose(it->second.controller);
    m_pads.erase(it);
}

void Gamepads::Stick(SDL_JoystickID id, Uint8 axis, Sint16 value) {
    const auto it = m_pads.find(id);
    if (it == m_pads.end() || (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY))
        return;
    const bool x = axis == SDL_CONTROLLER_AXIS_LEFTX;
    KeyCode& held = it->second.held[x ? 0 : 1];
    KeyCode want = held;
    if (value <= -kPress)
        want = x ? KeyCode::LeftArrow : KeyCode::UpArrow;
    else if (value >= kPress)
        want = x ? KeyCode::RightArrow : KeyCode::DownArrow;
    else if (value > -kRelease && value < kRelease)
        want = KeyCode::None;
    if (want == held) return;
    if (held != KeyCode::None) Input::PushKeyUp(held);
    if (want != KeyCode::None) Input::PushKeyDown(want);
    held = want;
}

bool Gamepads::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Add(e.cdevice.which); // a device index here
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Remove(e.cdevice.which); // an instance id here
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (m_pads.count(e.cbutton.which))
            if (const KeyCode k = KeyOfPadButton(e.cbutton.button); k != KeyCode::None) {
                if (e.type == SDL_CONTROLLERBUTTONDOWN)
                    Input::PushKeyDown(k);
                else
                    Input::PushKeyUp(k);
            }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        Stick(e.caxis.which, e.caxis.axis, e.caxis.value);
        return true;
    default:
        return false;
    }
}

} // namespace eng::sdl
