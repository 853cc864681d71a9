/*
 * Finds out a PNG's size from its first bytes and hands out shared textures, one per asset path.
 * Load checks the cache, then the path, then the file header, and only a texture that passes is
 * cached and announced to the current renderer. Pixels are not decoded here.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>

namespace eng {
namespace {
// ClearCache does not reset the counter, so a file loaded again gets a new id and cannot be
// mistaken for the old one in a back end's cache.
std::uint32_t g_nextTextureId = 1;
std::map<std::string, std::shared_ptr<const Texture>, std::less<>> g_textureCache;

// The caller must make sure four bytes exist at this offset. Going through unsigned char stops
// bytes above 0x7F from being sign-extended; 00 00 01 00 reads as 256.
std::uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}
} // namespace

Texture::Texture(std::filesystem::path file, ImageSize size)
    : m_id(g_nextTextureId++), m_file(std::move(file)), m_size(size) {}

std::optional<ImageSize> ReadPngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, type, width, height (big-endian).
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes are the 8 of the signature plus length, type, width and height at 4 each, which
    // puts the width at 16 and the height at 20.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t w = ReadBigEndian32(bytes, 16);
    const std::uint32_t h = ReadBigEndian32(bytes, 20);
    // The format allows up to 2^31 - 1; no texture of ours comes near that.
    constexpr std::uint32_t kMaxSide = 1u << 16;
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return ImageSize{int(w), int(h)};
}

std::shared_ptr<const Texture> Texture::Load(std::string_view assetFile) {
    if (auto it = g_textureCache.find(assetFile); it != g_textureCache.end()) return it->second;
    if (!Resources::IsSafePath(assetFile)) {
        Log::Warning(fmt::format("refused texture path \"{}\"", assetFile));
        return nullptr;
    }
    std::filesystem::path file = std::filesystem::path(Application::assetPath()) / assetFile;
    char header[24] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(header, sizeof header);
    // A file that did not open or is too short yields fewer than 24 bytes, which ReadPngSize
    // rejects, so no separate open check is needed.
    auto size = ReadPngSize(std::string_view(header, std::size_t(in.gcount())));
    if (!size) {
        Log::Error(fmt::format("texture {} is missing or not a PNG", assetFile));
        return nullptr;
    }
    auto texture = std::make_shared<const Texture>(std::move(file), *size);
    g_textureCache.emplace(std::string(assetFile), texture);
    // Reached only on the first load of a path; a texture loaded while no renderer is set is not
    // announced later.
    if (Renderer* renderer = Renderer::Current()) renderer->Prepare(*texture);
    return texture;
}

void Texture::ClearCache() {
    // Sprites still held elsewhere keep their textures alive, but a raw pointer such as
    // DrawCommand::texture does not.
    g_textureCache.clear();
}

} // namespace eng
