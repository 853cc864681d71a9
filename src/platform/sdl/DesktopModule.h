#pragma once
// The desktop back end's entry point when it is built as a module of its own, which the
// app opens only when a window is wanted (a headless run then never maps SDL and its
// libraries). The module resolves the engine's symbols from the program that opens it.
#include "platform/sdl/SdlOptions.h"

namespace eng {

class Backend;

// Opens the window; none (the reason on stderr) when there is no display. The caller
// owns the back end.
using CreateDesktopBackendFn = Backend* (*)(const SdlOptions& options);
inline constexpr const char* kCreateDesktopBackendSymbol = "kestrova_create_desktop_backend";
// Shows an error in a message box of the desktop and waits until it is closed; false when
// there is no desktop to show it on. Needs no back end.
using ShowDesktopErrorFn = bool (*)(const char* title, const char* text);
inline constexpr const char* kShowDesktopErrorSymbol = "kestrova_show_desktop_error";
inline constexpr const char* kDesktopModuleName = "libkestrova_desktop.so";

} // namespace eng
