#pragma once
// The browser back end: the desktop back end's window, input, drawing, text and sound on
// a page's canvas, with the browser driving the frames. Run hands the frame function to
// the browser's frame callback and returns at once; the page keeps running it until it
// returns false, then the finish function runs and the page hears of the end
// (Module.kestrovaEnded(exitCode)).
//
// What differs from the desktop: the page sizes the canvas (to the phone's aspect inside
// the window), so the game's window requests are ignored; hiding the page is the
// application pause at once (the browser runs no frame while the page is hidden);
// background jobs run on the main loop between frames; writes to the persistent folder
// are flushed to the browser's storage after the frame that made them; URLs open in a new
// tab; the clipboard is the browser's, where it allows it. Sound starts after the first
// touch, click or key, as browsers allow, and the sound device is opened then. The
// browser's safe-area insets over the canvas (a notch, rounded corners), which the page
// reports after each change, are the screen's safe area, as --safe-area sets it on the
// desktop; leaving the page (pagehide) pauses as hiding it does.
#include "platform/sdl/SdlBackend.h"

#include <array>
#include <memory>
#include <string>

namespace eng {

class QueuedTaskRunner;

class WebBackend final : public SdlBackend {
public:
    static std::unique_ptr<WebBackend> Create(const SdlOptions& options);
    ~WebBackend() override;

    void Run(std::function<bool(float)> frame, std::function<int()> finish) override;
    void PollEvents(Engine& engine) override;
    // The browser's clipboard, where the page may write to it (a secure page, after a
    // touch); true when the browser took the request.
    bool SetClipboardText(const std::string& text) override;
    // What the page's test hook reads of the running game (a JSON text); none by default.
    static void SetStateProbe(std::function<std::string()> probe);

private:
    WebBackend();
    static void Tick(void* arg);
    // Hiding the page pauses at once and flushes what the pause saved.
    void OnVisibility(bool hidden);
    // The page's insets in CSS pixels from the canvas's edges, as pixels of the screen.
    void ApplySafeArea();
    friend struct WebCallbacks;

    std::unique_ptr<QueuedTaskRunner> m_tasks;
    std::function<bool(float)> m_frame;
    std::function<int()> m_finish;
    Engine* m_engine = nullptr;
    double m_lastTick = 0;
    bool m_firstFrameShown = false;
    // Sound is opened at the first touch, click or key: the browser's sound context takes
    // long to make, and starts only then anyway.
    bool m_soundAtFirstInput = false;
    std::array<float, 5> m_appliedSafeArea{}; // the insets and the pixel scale they were set at
};

} // namespace eng
