#pragma once
// The desktop back end: one SDL window with an SDL_Renderer (the GPU where there is one;
// otherwise OpenGL in software, as Mesa gives under Xvfb, or SDL's software renderer),
// text through SDL_ttf with HarfBuzz, sound through SDL2_mixer. The mouse (or a touch screen) is the single
// touch; Escape and the Android back key are the back key; minimising or hiding the window is the application
// pause, restoring it the resume; closing it delivers the pause and then the quit.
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
class TextCache;
} // namespace sdl

class SdlBackend : public Backend {
public:
    // Opens the window; none (the reason on stderr) when there is no display.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& a_oOptions);
    ~SdlBackend() override;

    void Run(std::function<bool(float)> a_oFrame, std::function<int()> a_oFinish) override;
    void PollEvents(Engine& a_rEngine) override;
    Renderer* renderer() override;
    AudioDevice* audio() override;
    // Writes the last frame as PNG: after Run, the frame that ended the run (it is left in
    // the back buffer, unshown); at any other time, what has been drawn since the last show.
    bool SaveScreenshot(const std::string& a_oPath) override;

    // The back buffer's pixels (the last frame, after Run), 0xAARRGGBB row by row from
    // the top.
    bool ReadPixels(std::vector<std::uint32_t>& a_oPixels, int& a_nWidth, int& a_nHeight);

    // Drawable size in pixels (larger than the window's size in points on high-DPI screens).
    int pixelWidth() const { return m_nPixelWidth; }
    int pixelHeight() const { return m_nPixelHeight; }
    SDL_Window* window() const { return m_pWindow; }
    SDL_Renderer* sdlRenderer() const { return m_pRenderer; }
    sdl::FontCatalog& fonts() { return *m_oFonts; }
    sdl::TextCache& texts() { return *m_oTexts; }
    // False when sound goes to the silent device (no sound device, or audio turned off).
    bool hasSound() const { return m_oSdlAudio != nullptr; }
    // True once the window has been closed (the pause and quit have been delivered).
    bool closed() const { return m_bClosed; }
    bool paused() const { return m_bPaused; }

protected:
    SdlBackend() = default;
    bool Open(const SdlOptions& a_oOptions);
    // After a frame: ends the text cache's frame and, unless it was the last, shows it.
    void EndFrame(bool a_bShow);
    // Keeps Screen's size equal to the drawable size.
    void UpdateDrawableSize();
    void ApplyResolutionRequest();
    // A mouse position in window points as drawable pixels (the pixel's centre).
    Vec2 ToPixels(int a_nX, int a_nY) const;
    void SetPaused(Engine& a_rEngine, bool a_bPaused);

private:
    void WaitForNextFrame(std::uint64_t a_nFrameStart);

    SdlOptions m_oOptions;
    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    std::unique_ptr<sdl::FontCatalog> m_oFonts;
    std::unique_ptr<sdl::TextCache> m_oTexts;
    std::unique_ptr<SdlRenderer> m_oRenderer;
    std::unique_ptr<SdlAudio> m_oSdlAudio;
    std::unique_ptr<NullAudio> m_oNullAudio; // when there is no sound device
    int m_nPixelWidth = 0, m_nPixelHeight = 0;
    bool m_bVsync = false;
    bool m_bClosed = false;
    bool m_bPaused = false;
    bool m_bPointerDown = false;
    Vec2 m_oPointer;
    std::uint64_t m_nNextDeadline = 0;
};

} // namespace eng
