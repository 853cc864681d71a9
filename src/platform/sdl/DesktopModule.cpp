/*
 * Creates the back end and releases its ownership to the caller.
 */
#include "platform/sdl/DesktopModule.h"

#include "platform/sdl/SdlBackend.h"

extern "C" eng::Backend* kestrova_create_desktop_backend(const eng::SdlOptions& options) {
    return eng::SdlBackend::Create(options).release();
}
