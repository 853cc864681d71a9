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
inline constexpr const char* kDesktopModuleName = "libkestrova_desktop.so";

} // namespace eng
