#include "platform/sdl/TextureLoader.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

namespace eng::sdl {

TextureLoader::TextureLoader() {
    // SDL_image starts its PNG decoder on first use, without a lock: here, on this thread.
    IMG_Init(IMG_INIT_PNG);
}

TextureLoader::~TextureLoader() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    for (auto& [id, image] : m_ready)
        if (image) SDL_FreeSurface(image);
}

void TextureLoader::Request(std::uint32_t id, const std::filesystem::path& file) {
    {
        std::lock_guard lock(m_mutex);
        const bool known =
            id == m_busy || m_ready.contains(id) ||
            std::any_of(m_queue.begin(), m_queue.end(), [&](const Job& j) { return j.id == id; });
        if (known || m_stop) return;
        m_queue.push_back({id, file});
        if (!m_worker.joinable()) m_worker = std::thread([this] { Work(); });
    }
    m_wake.notify_one();
}

SDL_Surface* TextureLoader::Take(std::uint32_t id, const std::filesystem::path& file) {
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_busy != id; });
        if (auto it = m_ready.find(id); it != m_ready.end()) {
            SDL_Surface* image = it->second;
            m_ready.erase(it);
            return image;
        }
        // Still waiting its turn (or never asked for): read here rather than wait.
        std::erase_if(m_queue, [&](const Job& j) { return j.id == id; });
    }
    return IMG_Load(file.c_str());
}

std::size_t TextureLoader::readyCount() const {
    std::lock_guard lock(m_mutex);
    return m_ready.size();
}

void TextureLoader::Work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = job.id;
        lock.unlock();
        SDL_Surface* image = IMG_Load(job.file.c_str());
        lock.lock();
        m_ready[job.id] = image;
        m_busy = 0;
        m_done.notify_all();
    }
}

} // namespace eng::sdl
