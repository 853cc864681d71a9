#pragma once
// Reads the images of textures away from the frame. A texture the game announces
// (Renderer::Prepare) is decoded by a job of the task runner and kept until its first draw
// takes it; that draw then waits at most for the rest of its decoding. Without threads
// (a browser build) nothing is read ahead: the draw reads the file, as it would anyway.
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
    TextureLoader();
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
    mutable std::mutex m_mutex;
    std::condition_variable m_done;                          // a job finished
    std::unordered_set<std::uint32_t> m_decoding;            // jobs not finished
    std::unordered_map<std::uint32_t, SDL_Surface*> m_ready; // decoded (null: unreadable)
};

} // namespace eng::sdl
