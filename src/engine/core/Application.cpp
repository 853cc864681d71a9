/*
 * Forwards URLs to an opener if set; Quit only raises a flag, cleared by ResetQuitRequest.
 */
#include "engine/core/Application.h"

#include "engine/base/Log.h"

namespace eng {

void Application::OpenURL(const std::string& url) {
    if (s_urlOpener) {
        s_urlOpener(url);
    } else {
        Log::Info(fmt::format("open URL: {}", url));
    }
}

void Application::Quit() {
    s_quitRequested = true;
}

} // namespace eng
