#pragma once
// A set of sprites cut from one texture, read from a resource pair: <path>.json names the
// texture file (next to the JSON) and each sprite's rectangle (texels from the texture's
// top-left), pivot, border (left, bottom, right, top) and texels per unit:
//   {"texture": "G_SpriteAtlas_01.png",
//    "sprites": {"GS_Block_2": {"x": 0, "y": 0, "w": 128, "h": 128, "pivot": [0.5, 0.5],
//                               "border": [0, 0, 0, 0], "ppu": 100}}}
// Atlases are cached for the run by resource path. Sprites whose rectangle does not lie
// inside the texture are left out (with a warning).
#include "engine/render/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SpriteAtlas {
public:
    const std::string& path() const { return m_path; }
    // In name order.
    const std::vector<std::shared_ptr<const Sprite>>& sprites() const { return m_sprites; }
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;

    // The atlas at a resource path without extension ("SpriteAtlases/Global/
    // G_SpriteAtlas_01"); none when it is missing or malformed.
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view path);
    // Builds an atlas from its JSON, its texture file resolved beside path.
    static std::shared_ptr<const SpriteAtlas> FromJson(std::string_view path, const nlohmann::json& data);
    // A sprite by bare name: the atlases loaded so far, in load order, then (once per
    // run) every atlas under the SpriteAtlases folder.
    static std::shared_ptr<const Sprite> FindInAny(std::string_view name);
    static void ClearCache();

private:
    std::string m_path;
    std::vector<std::shared_ptr<const Sprite>> m_sprites;
};

} // namespace eng
