#pragma once
// The desktop back end: one SDL window with an SDL_Renderer (the GPU where there is one;
// otherwise OpenGL in software, as Mesa gives under Xvfb, or SDL's software renderer),
// text through SDL_ttf with HarfBuzz, sound through SDL2_mixer. The mouse (or a touch screen) is the single
// touch; Escape and the Android back key are the back key; gamepads are keys (Gamepads.h). Minimising or
// hiding the window, or its losing the focus, is the application pause, and coming back the resume;
// closing it delivers the pause and then the quit. Alt+Enter reaches the game as F11 (full screen), never
// as Enter.
//
// Frames: Run calls the frame function once per frame, then shows the frame, then waits
// until the next frame is due at Time::targetFrameRate() (vsync where available). The
// frame time handed to the function is measured on the real clock. Screen's size follows
// the window's drawable size in pixels; a window size the game asks for through Screen
// is applied at the next PollEvents unless the window size was given on the command line.
#include "engine/base/Math.h"
#include "engine/core/Backend.h"
#include "platform/sdl/SdlOptions.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class SdlAudio;
class SdlRenderer;
class NullAudio;

namespace sdl {
class FontCatalog;
class Gamepads;
class TextCache;
} // namespace sdl

class SdlBackend : public Backend {
public:
    // Opens the window; none (the reason on stderr) when there is no display.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options);
    ~SdlBackend() override;

    void Run(std::function<bool(float)> frame, std::function<int()> finish) override;
    void PollEvents(Engine& engine) override;
    Renderer* renderer() override;
    AudioDevice* audio() override;
    // Writes the last frame as PNG: after Run, the frame that ended the run (it is left in
    // the back buffer, unshown); at any other time, what has been drawn since the last show.
    bool SaveScreenshot(const std::string& path) override;
    bool OpenURL(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    std::optional<WindowPlacement> windowPlacement() const override;
    std::size_t gamepadCount() const;

    // The back buffer's pixels (the last frame, after Run), 0xAARRGGBB row by row from
    // the top.
    bool ReadPixels(std::vector<std::uint32_t>& pixels, int& width, int& height);

    // Drawable size in pixels (larger than the window's size in points on high-DPI screens).
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    SDL_Window* window() const { return m_window; }
    SDL_Renderer* sdlRenderer() const { return m_sdlRenderer; }
    sdl::FontCatalog& fonts() { return *m_fonts; }
    sdl::TextCache& texts() { return *m_texts; }
    // False when sound goes to the silent device (no sound device, or audio turned off).
    bool hasSound() const { return m_sdlAudio != nullptr; }
    // True once the window has been closed (the pause and quit have been delivered).
    bool closed() const { return m_closed; }
    bool paused() const { return m_paused; }

protected:
    SdlBackend(); // defined where the types its members own are complete
    bool Open(const SdlOptions& options);
    // Around a run's frames: BeginFrames before the first, EndFrame after each (it ends the
    // text cache's frame and, unless the frame was the last, shows it when it drew
    // anything), EndFrames after the last.
    void BeginFrames();
    void EndFrame(bool show);
    void EndFrames();
    // Keeps Screen's size equal to the drawable size.
    void UpdateDrawableSize();
    void ApplyResolutionRequest();
    // A mouse position in window points as drawable pixels (the pixel's centre).
    Vec2 ToPixels(int x, int y) const;
    // Pauses while the window is minimised, hidden or without the focus.
    void UpdatePause(Engine& engine);
    void SetPaused(Engine& engine, bool paused);
    // Opens the sound device after a start without it (SdlOptions::audio off): it then
    // plays what the silent device would have, from the next sound on; false when there
    // is none.
    bool OpenSound();

private:
    void WaitForNextFrame(std::uint64_t frameStart);
    void SetIcon(const std::string& assetDir);
    // Notes the window's place while it is neither full screen nor maximised.
    void NoteWindowedPlace();

    SdlOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<sdl::FontCatalog> m_fonts;
    std::unique_ptr<sdl::TextCache> m_texts;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<SdlAudio> m_sdlAudio;
    std::unique_ptr<NullAudio> m_nullAudio; // when there is no sound device
    std::unique_ptr<sdl::Gamepads> m_gamepads;
    WindowPlacement m_windowed; // the last place the window had in a window
    int m_pixelWidth = 0, m_pixelHeight = 0;
    bool m_vsync = false;
    bool m_closed = false;
    bool m_paused = false;
    bool m_focused = true;
    bool m_pointerDown = false;
    Vec2 m_pointer;
    std::uint64_t m_nextDeadline = 0;
};

} // namespace eng
