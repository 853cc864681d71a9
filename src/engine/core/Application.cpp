#include "engine/core/Application.h"

#include "engine/base/Log.h"

namespace eng {

void Application::OpenURL(const std::string& a_oUrl) {
    if (s_oUrlOpener) {
        s_oUrlOpener(a_oUrl);
    } else {
        Log::Info(fmt::format("open URL: {}", a_oUrl));
    }
}

void Application::Quit() {
    s_bQuitRequested = true;
}

} // namespace eng
