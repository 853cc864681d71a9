#pragma once
// A platform back end: the window (or none), its input, drawing and sound. The app picks
// one at start-up (desktop SDL or headless) and reaches it only through this interface.
// The back end owns the loop so that a browser build can drive frames itself: Run calls
// the frame function once per frame and never blocks inside it.
#include <functional>
#include <optional>
#include <string>

namespace eng {

// Where a window stands on the desktop, in screen points: its position and size when not
// full screen, and whether it is full screen.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullScreen = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

class Engine;
class Renderer;
class AudioDevice;

class Backend {
public:
    virtual ~Backend() = default;

    // Calls frame(realDeltaSeconds) once per frame until it returns false, then finish
    // once, which ends the run and gives its exit code. The desktop and headless back ends
    // return from Run after finish; a browser's loop goes on after Run returns, so what
    // the two functions use must be owned by them. finish may destroy the back end.
    virtual void Run(std::function<bool(float)> frame, std::function<int()> finish) = 0;
    // Hands the window's pending events (pointer, keys, minimise, close) to the engine.
    // Called by the app at the start of each frame.
    virtual void PollEvents(Engine& engine) = 0;
    virtual Renderer* renderer() = 0;
    virtual AudioDevice* audio() = 0;
    // Writes what the window shows as PNG; false when the back end cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Hands the address to the desktop's handler (browser, mail program); false when the
    // back end has none.
    virtual bool OpenURL(const std::string& /*url*/) { return false; }
    // Puts the text on the desktop's clipboard; false when the back end has none.
    virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
    // The window's placement now (the size and position it had before it went full
    // screen, when it is); none without a window.
    virtual std::optional<WindowPlacement> windowPlacement() const { return std::nullopt; }
};

} // namespace eng
