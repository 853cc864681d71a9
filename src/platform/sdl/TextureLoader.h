#pragma once
// Reads the images of textures away from the frame. A texture the game announces
// (Renderer::Prepare) is decoded by a job of the task runner and kept until its first draw
// takes it; that draw then waits at most for the rest of its decoding. Without threads
// (a browser build) nothing is read ahead: the draw reads the file, as it would anyway.
// Images are converted to the loader's pixel format when it has one (the window's own
// order of colours for the software renderer, which then blends them on its fast path).
#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace eng::sdl {

class TextureLoader {
public:
    // format: the pixel format images are given (SDL_PIXELFORMAT_UNKNOWN: as decoded).
    explicit TextureLoader(Uint32 format = SDL_PIXELFORMAT_UNKNOWN);
    ~TextureLoader(); // waits for the jobs still decoding; images not taken are freed
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    // Decodes the image of texture id in the background (once; later asks are ignored).
    void Request(std::uint32_t id, const std::filesystem::path& file);
    // The decoded image of texture id, the caller's to free; none when unreadable.
    SDL_Surface* Take(std::uint32_t id, const std::filesystem::path& file);

    // Images decoded and not yet taken (for tests).
    std::size_t readyCount() const;

private:
    SDL_Surface* Read(const std::filesystem::path& file) const;

    const Uint32 m_format;
    mutable std::mutex m_mutex;
    std::condition_variable m_done;                          // a job finished
    std::unordered_set<std::uint32_t> m_decoding;            // jobs not finished
    std::unordered_map<std::uint32_t, SDL_Surface*> m_ready; // decoded (null: unreadable)
};

} // namespace eng::sdl
