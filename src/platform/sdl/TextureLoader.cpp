#include "platform/sdl/TextureLoader.h"

#include "engine/base/Tasks.h"

#include <SDL2/SDL_image.h>

#include <exception>

namespace eng::sdl {

TextureLoader::TextureLoader(Uint32 format) : m_format(format) {
    // SDL_image starts its PNG decoder on first use, without a lock: here, on this thread.
    IMG_Init(IMG_INIT_PNG);
}

TextureLoader::~TextureLoader() {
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
            SDL_Surface* image = Read(file);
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
    return Read(file);
}

SDL_Surface* TextureLoader::Read(const std::filesystem::path& file) const {
    SDL_Surface* image = IMG_Load(file.c_str());
    if (!image || m_format == SDL_PIXELFORMAT_UNKNOWN || image->format->format == m_format) return image;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, m_format, 0);
    if (!converted) return image; // drawn as decoded
    SDL_FreeSurface(image);
    return converted;
}

std::size_t TextureLoader::readyCount() const {
    std::lock_guard lock(m_mutex);
    return m_ready.size();
}

} // namespace eng::sdl
