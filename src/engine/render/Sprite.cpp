#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

#include <map>
#include <set>

namespace eng {
namespace {
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> g_oLooseSprites;
std::set<std::string, std::less<>> g_oMissing;
} // namespace

Sprite::Sprite(std::string a_oName, std::shared_ptr<const Texture> a_oTexture, PixelRect a_oRect,
               Vec2 a_oPivot, std::array<float, 4> a_oBorder, float a_fPixelsPerUnit)
    : m_oName(std::move(a_oName)), m_oTexture(std::move(a_oTexture)), m_oRect(a_oRect), m_oPivot(a_oPivot),
      m_oBorder(a_oBorder), m_fPixelsPerUnit(a_fPixelsPerUnit) {}

const std::shared_ptr<const Sprite>& Sprite::White() {
    static const std::shared_ptr<const Sprite> white = std::make_shared<const Sprite>(
        "DefaultSprite", nullptr, PixelRect{0, 0, 1, 1}, Vec2{0.5f, 0.5f}, std::array<float, 4>{}, 1.0f);
    return white;
}

std::shared_ptr<const Sprite> Sprite::LoadLoose(std::string_view a_oPath) {
    if (auto it = g_oLooseSprites.find(a_oPath); it != g_oLooseSprites.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    if (Resources::Resolve(a_oPath, {".png"})) {
        if (auto texture = Texture::Load(std::string(a_oPath) + ".png")) {
            const PixelRect r{0, 0, float(texture->width()), float(texture->height())};
            const std::string name(std::filesystem::path(a_oPath).filename().string());
            sprite = std::make_shared<const Sprite>(name, texture, r, Vec2{0.5f, 0.5f},
                                                    std::array<float, 4>{}, 100.0f);
        }
    }
    if (sprite) g_oLooseSprites.emplace(std::string(a_oPath), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Find(std::string_view a_oName) {
    if (a_oName.empty()) return nullptr;
    std::shared_ptr<const Sprite> sprite;
    if (auto colon = a_oName.find(':'); colon != std::string_view::npos) {
        if (auto atlas = SpriteAtlas::Load(a_oName.substr(0, colon)))
            sprite = atlas->GetSprite(a_oName.substr(colon + 1));
    } else {
        sprite = SpriteAtlas::FindInAny(a_oName);
        if (!sprite) sprite = LoadLoose(a_oName);
    }
    if (!sprite && g_oMissing.emplace(a_oName).second)
        Log::Warning(fmt::format("no sprite named \"{}\"", a_oName));
    return sprite;
}

void Sprite::ClearCache() {
    g_oLooseSprites.clear();
    g_oMissing.clear();
}

} // namespace eng
