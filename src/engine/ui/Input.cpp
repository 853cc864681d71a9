#include "engine/ui/Input.h"

#include "engine/ui/Screen.h"

#include <algorithm>

namespace eng {

void Input::Push(InputEvent a_oEvent) {
    s_oPending.push_back(a_oEvent);
}

void Input::PushPointerDown(Vec2 a_oWindowPixels, int a_nPointerId) {
    Push({InputEvent::Kind::PointerDown,
          a_nPointerId,
          {a_oWindowPixels.x, float(Screen::height()) - a_oWindowPixels.y},
          KeyCode::None});
}
void Input::PushPointerMove(Vec2 a_oWindowPixels, int a_nPointerId) {
    Push({InputEvent::Kind::PointerMove,
          a_nPointerId,
          {a_oWindowPixels.x, float(Screen::height()) - a_oWindowPixels.y},
          KeyCode::None});
}
void Input::PushPointerUp(Vec2 a_oWindowPixels, int a_nPointerId) {
    Push({InputEvent::Kind::PointerUp,
          a_nPointerId,
          {a_oWindowPixels.x, float(Screen::height()) - a_oWindowPixels.y},
          KeyCode::None});
}
void Input::PushKeyDown(KeyCode a_eKey) {
    Push({InputEvent::Kind::KeyDown, 0, {}, a_eKey});
}
void Input::PushKeyUp(KeyCode a_eKey) {
    Push({InputEvent::Kind::KeyUp, 0, {}, a_eKey});
}

bool Input::GetKeyDown(KeyCode a_eKey) {
    return std::size_t(a_eKey) < kKeys && (s_oKeys[std::size_t(a_eKey)] & kDown);
}
bool Input::GetKey(KeyCode a_eKey) {
    return std::size_t(a_eKey) < kKeys && (s_oKeys[std::size_t(a_eKey)] & kHeld);
}
bool Input::GetKeyUp(KeyCode a_eKey) {
    return std::size_t(a_eKey) < kKeys && (s_oKeys[std::size_t(a_eKey)] & kUp);
}
bool Input::GetMouseButtonDown(int a_nButton) {
    return a_nButton == 0 && (s_nPointer & kDown);
}
bool Input::GetMouseButton(int a_nButton) {
    return a_nButton == 0 && (s_nPointer & kHeld);
}
bool Input::GetMouseButtonUp(int a_nButton) {
    return a_nButton == 0 && (s_nPointer & kUp);
}

void Input::BeginFrame() {
    for (auto& k : s_oKeys)
        k &= kHeld;
    s_nPointer &= kHeld;
    s_oFrameEvents.clear();
    s_oFrameEvents.swap(s_oPending);
    for (const InputEvent& e : s_oFrameEvents) {
        auto& key = s_oKeys[std::min(std::size_t(e.key), kKeys - 1)];
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            if (e.key != KeyCode::None && !(key & kHeld)) key |= kHeld | kDown;
            break;
        case InputEvent::Kind::KeyUp:
            if (e.key != KeyCode::None && (key & kHeld)) key = std::uint8_t((key & ~kHeld) | kUp);
            break;
        case InputEvent::Kind::PointerDown:
            if (e.pointerId != 0) break;
            s_oPointerPosition = e.position;
            if (!(s_nPointer & kHeld)) s_nPointer |= kHeld | kDown;
            break;
        case InputEvent::Kind::PointerMove:
            if (e.pointerId == 0) s_oPointerPosition = e.position;
            break;
        case InputEvent::Kind::PointerUp:
            if (e.pointerId != 0) break;
            s_oPointerPosition = e.position;
            if (s_nPointer & kHeld) s_nPointer = std::uint8_t((s_nPointer & ~kHeld) | kUp);
            break;
        }
    }
}

void Input::Reset() {
    std::fill(std::begin(s_oKeys), std::end(s_oKeys), std::uint8_t(0));
    s_nPointer = 0;
    s_oPointerPosition = {};
    s_oPending.clear();
    s_oFrameEvents.clear();
}

} // namespace eng
