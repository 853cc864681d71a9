#pragma once
// Keys and the pointer, as the back end reports them. The back end pushes events as they
// arrive (window pixels, origin top-left, as windows report them); the engine applies
// them at the start of the next frame (before the systems' PreUpdate), in order, with or
// without an event system, so a press pushed
// before a frame reads as GetKeyDown during that whole frame and no longer in the next.
//
// One pointer is followed (pointer 0: the mouse's left button, or the first finger);
// events of other pointers are ignored. The game reads positions as screen pixels from
// the bottom-left corner, y up.
#include "engine/base/Math.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

enum class KeyCode : std::uint8_t {
    None,
    Escape, // also the phone's back button
    Return,
    Space,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Pause,     // a keyboard's Pause, a gamepad's Start
    LeftShift, // either Shift (Shift+Tab moves the focus back)
    Count
};

struct InputEvent {
    enum class Kind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerMove;
    int pointerId = 0;
    Vec2 position; // screen pixels, origin bottom-left (converted when pushed)
    KeyCode key = KeyCode::None;
};

class Input {
public:
    // --- the back end's side (window pixels, origin top-left)
    static void PushPointerDown(Vec2 windowPixels, int pointerId = 0);
    static void PushPointerMove(Vec2 windowPixels, int pointerId = 0);
    static void PushPointerUp(Vec2 windowPixels, int pointerId = 0);
    static void PushKeyDown(KeyCode key);
    static void PushKeyUp(KeyCode key);

    // --- the game's side
    // Pressed during this frame / held (or pressed during this frame, even if already let
    // go: a modifier pressed around a key in one frame holds for it) / released during
    // this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The key's press this frame has been answered: GetKeyDown reads false for it for the
    // rest of the frame (a key that closed a popup does not also reach what is under it).
    static void UseKeyDown(KeyCode key);
    // Button 0 is pointer 0; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer's last position, screen pixels from the bottom-left.
    static Vec2 mousePosition() { return s_pointerPosition; }
    static bool multiTouchEnabled() { return s_multiTouch; }
    static void SetMultiTouchEnabled(bool enabled) { s_multiTouch = enabled; }

    // --- the frame (called by the event system)
    // Applies the pushed events to the key and button states and makes them this frame's
    // events.
    static void BeginFrame();
    // This frame's events, in the order they were pushed.
    static const std::vector<InputEvent>& frameEvents() { return s_frameEvents; }
    // Forgets every state and pending event.
    static void Reset();

    // --- recording and replaying a run
    // The events pushed since the last frame, not yet applied, in order.
    static const std::vector<InputEvent>& pendingEvents() { return s_pending; }
    // Replaces them: a replay's input stands in for the window's.
    static void SetPendingEvents(std::vector<InputEvent> events) { s_pending = std::move(events); }

private:
    static void Push(InputEvent event);
    static constexpr std::size_t kKeys = std::size_t(KeyCode::Count);
    enum : std::uint8_t { kHeld = 1, kDown = 2, kUp = 4 };
    static inline std::uint8_t s_keys[kKeys] = {};
    static inline bool s_keyEdges = false; // some key holds kDown or kUp
    static inline std::uint8_t s_pointer = 0;
    static inline Vec2 s_pointerPosition;
    static inline bool s_multiTouch = false;
    static inline std::vector<InputEvent> s_pending;
    static inline std::vector<InputEvent> s_frameEvents;
};

} // namespace eng
