#pragma once
// Reads the images of textures off the main thread. A texture the game announces
// (Renderer::Prepare) is decoded by one worker thread, in the order asked, and kept until
// its first draw takes it: that draw then waits only for an image still being read, and
// decodes itself one still waiting its turn.
#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace eng::sdl {

class TextureLoader {
public:
    TextureLoader();
    ~TextureLoader(); // stops the worker; images not taken are freed
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    // Decodes the image of texture id in the background (once; later asks are ignored).
    void Request(std::uint32_t id, const std::filesystem::path& file);
    // The decoded image of texture id, the caller's to free; none when unreadable.
    SDL_Surface* Take(std::uint32_t id, const std::filesystem::path& file);

    // Images decoded and not yet taken (for tests).
    std::size_t readyCount() const;

private:
    struct Job {
        std::uint32_t id;
        std::filesystem::path file;
    };
    void Work();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // a job queued, or the end
    std::condition_variable m_done; // a job finished
    std::deque<Job> m_queue;
    std::unordered_map<std::uint32_t, SDL_Surface*> m_ready; // decoded (null: unreadable)
    std::uint32_t m_busy = 0;                                // the job being decoded (0: none)
    bool m_stop = false;
    std::thread m_worker; // started by the first request
};

} // namespace eng::sdl
