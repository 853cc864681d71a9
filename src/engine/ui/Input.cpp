#include "engine/ui/Input.h"

#include "engine/ui/Screen.h"

#include <algorithm>

namespace eng {

void Input::Push(InputEvent event) {
    s_pending.push_back(event);
}

void Input::PushPointerDown(Vec2 windowPixels, int pointerId) {
    // Flips y with the screen height at the time of the push: on a screen 1280 high, a window y of
    // 100 becomes 1180.
    Push({InputEvent::Kind::PointerDown,
          pointerId,
          {windowPixels.x, float(Screen::height()) - windowPixels.y},
          KeyCode::None});
}
void Input::PushPointerMove(Vec2 windowPixels, int pointerId) {
    Push({InputEvent::Kind::PointerMove,
          pointerId,
          {windowPixels.x, float(Screen::height()) - windowPixels.y},
          KeyCode::None});
}
void Input::PushPointerUp(Vec2 windowPixels, int pointerId) {
    Push({InputEvent::Kind::PointerUp,
          pointerId,
          {windowPixels.x, float(Screen::height()) - windowPixels.y},
          KeyCode::None});
}
void Input::PushKeyDown(KeyCode key) {
    Push({InputEvent::Kind::KeyDown, 0, {}, key});
}
void Input::PushKeyUp(KeyCode key) {
    Push({InputEvent::Kind::KeyUp, 0, {}, key});
}

bool Input::GetKeyDown(KeyCode key) {
    return std::size_t(key) < kKeys && (s_keys[std::size_t(key)] & kDown);
}
bool Input::GetKey(KeyCode key) {
    return std::size_t(key) < kKeys && (s_keys[std::size_t(key)] & (kHeld | kDown));
}
bool Input::GetKeyUp(KeyCode key) {
    return std::size_t(key) < kKeys && (s_keys[std::size_t(key)] & kUp);
}
void Input::UseKeyDown(KeyCode key) {
    if (std::size_t(key) < kKeys) s_keys[std::size_t(key)] &= std::uint8_t(~kDown);
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && (s_pointer & kDown);
}
bool Input::GetMouseButton(int button) {
    return button == 0 && (s_pointer & kHeld);
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && (s_pointer & kUp);
}

void Input::BeginFrame() {
    // Last frame's presses and releases end (only a frame that had one needs the pass).
    if (s_keyEdges) {
        for (auto& k : s_keys)
            k &= kHeld;
        s_keyEdges = false;
    }
    s_pointer &= kHeld;
    s_frameEvents.clear();
    s_frameEvents.swap(s_pending);
    for (const InputEvent& e : s_frameEvents) {
        auto& key = s_keys[std::min(std::size_t(e.key), kKeys - 1)];
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            if (e.key != KeyCode::None && !(key & kHeld)) {
                key |= kHeld | kDown;
                s_keyEdges = true;
            }
            break;
        case InputEvent::Kind::KeyUp:
            if (e.key != KeyCode::None && (key & kHeld)) {
                key = std::uint8_t((key & ~kHeld) | kUp);
                s_keyEdges = true;
            }
            break;
        case InputEvent::Kind::PointerDown:
            if (e.pointerId != 0) break;
            s_pointerPosition = e.position;
            if (!(s_pointer & kHeld)) s_pointer |= kHeld | kDown;
            break;
        case InputEvent::Kind::PointerMove:
            if (e.pointerId == 0) s_pointerPosition = e.position;
            break;
        case InputEvent::Kind::PointerUp:
            if (e.pointerId != 0) break;
            s_pointerPosition = e.position;
            if (s_pointer & kHeld) s_pointer = std::uint8_t((s_pointer & ~kHeld) | kUp);
            break;
        }
    }
}

void Input::Reset() {
    std::fill(std::begin(s_keys), std::end(s_keys), std::uint8_t(0));
    s_keyEdges = false;
    s_pointer = 0;
    s_pointerPosition = {};
    s_pending.clear();
    s_frameEvents.clear();
}

} // namespace eng
