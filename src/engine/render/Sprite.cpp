/*
 * Resolves sprite names to shared sprites. A name with a colon goes to the one atlas it names; a
 * bare name is tried in the atlases and then as a loose PNG. Loose sprites that loaded are kept
 * here by path, and names that failed are kept so that each is warned about once. Both records
 * last until ClearCache.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

#include <map>
#include <set>

namespace eng {
namespace {
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> g_looseSprites;
std::set<std::string, std::less<>> g_missing;
} // namespace

Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, PixelRect rect, Vec2 pivot,
               std::array<float, 4> border, float pixelsPerUnit)
    : m_name(std::move(name)), m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_border(border),
      m_pixelsPerUnit(pixelsPerUnit) {}

const std::shared_ptr<const Sprite>& Sprite::White() {
    static const std::shared_ptr<const Sprite> white = std::make_shared<const Sprite>(
        "DefaultSprite", nullptr, PixelRect{0, 0, 1, 1}, Vec2{0.5f, 0.5f}, std::array<float, 4>{}, 1.0f);
    return white;
}

std::shared_ptr<const Sprite> Sprite::LoadLoose(std::string_view path) {
    if (auto it = g_looseSprites.find(path); it != g_looseSprites.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    // Texture::Load logs an error for a file it cannot read, so the path is checked first.
    if (Resources::Resolve(path, {".png"})) {
        if (auto texture = Texture::Load(std::string(path) + ".png")) {
            const PixelRect r{0, 0, float(texture->width()), float(texture->height())};
            const std::string name(std::filesystem::path(path).filename().string());
            sprite = std::make_shared<const Sprite>(name, texture, r, Vec2{0.5f, 0.5f},
                                                    std::array<float, 4>{}, 100.0f);
        }
    }
    // Only successes are cached; a path that failed is tried again on the next call.
    if (sprite) g_looseSprites.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    std::shared_ptr<const Sprite> sprite;
    // Splits at the first colon: "A/B:C" looks for sprite "C" in atlas "A/B". There is no fallback
    // to other atlases or loose files.
    if (auto colon = name.find(':'); colon != std::string_view::npos) {
        if (auto atlas = SpriteAtlas::Load(name.substr(0, colon)))
            sprite = atlas->GetSprite(name.substr(colon + 1));
    } else {
        sprite = SpriteAtlas::FindInAny(name);
        if (!sprite) sprite = LoadLoose(name);
    }
    // The insertion succeeds only the first time a name fails, which limits the warning but not
    // the repeated lookup.
    if (!sprite && g_missing.emplace(name).second) Log::Warning(fmt::format("no sprite named \"{}\"", name));
    return sprite;
}

void Sprite::ClearCache() {
    g_looseSprites.clear();
    g_missing.clear();
}

} // namespace eng
