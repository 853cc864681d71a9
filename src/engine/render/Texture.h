#pragma once
// An image file the back end draws from. The engine knows only where the file is and its
// size; the back end decodes and uploads it the first time a draw command uses it and
// keeps it by id. Textures are cached for the run, so a pointer to one stays valid.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace eng {

struct ImageSize {
    int width = 0;
    int height = 0;
};

class Texture {
public:
    Texture(std::filesystem::path file, ImageSize size);

    // Unique for the run: the back end's cache key.
    std::uint32_t id() const { return m_id; }
    const std::filesystem::path& file() const { return m_file; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }

    // The texture of a PNG file in the asset folder (resource path with its extension,
    // "SpriteAtlases/Global/G_SpriteAtlas_01.png"); none when it is missing or not a PNG.
    static std::shared_ptr<const Texture> Load(std::string_view assetFile);
    static void ClearCache();

private:
    std::uint32_t m_id;
    std::filesystem::path m_file;
    ImageSize m_size;
};

// The width and height in a PNG file's header; none when the bytes are not a PNG.
std::optional<ImageSize> ReadPngSize(std::string_view bytes);

} // namespace eng
