#include "platform/sdl/TextureLoader.h"

#include "engine/base/Tasks.h"

#include <SDL2/SDL_image.h>

#include <exception>

namespace eng::sdl {

TextureLoader::TextureLoader() {
    // SDL_image starts its PNG decoder on first use, without a lock: here, on this thread.
    IMG_Init(IMG_INIT_PNG);
}

TextureLoader::~TextureLoader() {
    // The jobs use this object, so it must outlive them.
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_decoding.empty(); });
    for (auto& [id, image] : m_ready)
        if (image) SDL_FreeSurface(image);
}

void TextureLoader::Request(std::uint32_t id, const std::filesystem::path& file) {
    TaskRunner& runner = TaskRunner::Current();
    if (!runner.hasThreads()) return;
    {
        std::lock_guard lock(m_mutex);
        if (m_decoding.contains(id) || m_ready.contains(id)) return;
        m_decoding.insert(id);
    }
    try {
        runner.Run([this, id, file] {
            SDL_Surface* image = IMG_Load(file.string().c_str());
            std::lock_guard lock(m_mutex);
            m_ready[id] = image;
            m_decoding.erase(id);
            m_done.notify_all();
        });
    } catch (const std::exception&) {
        // No job could be started (out of threads): the first draw reads the file.
        std::lock_guard lock(m_mutex);
        m_decoding.erase(id);
    }
}

SDL_Surface* TextureLoader::Take(std::uint32_t id, const std::filesystem::path& file) {
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return !m_decoding.contains(id); });
        if (auto it = m_ready.find(id); it != m_ready.end()) {
            SDL_Surface* image = it->second;
            m_ready.erase(it);
            return image;
        }
    }
    return IMG_Load(file.string().c_str());
}

std::size_t TextureLoader::readyCount() const {
    std::lock_guard lock(m_mutex);
    return m_ready.size();
}

} // namespace eng::sdl
