#pragma once
// A rectangle of a texture drawn as one picture. Its rectangle is in texels from the
// texture's top-left corner; its pivot (0..1, from the bottom-left) is the point that
// sits at the position of a sprite renderer; its border (texels: left, bottom, right,
// top) is the part kept unstretched when it is drawn sliced. pixelsPerUnit converts
// texels to world units for sprite renderers.
//
// Sprites are found by name: "Atlas/Path:Name" names a sprite of one atlas; a bare
// name is looked up in the atlases loaded so far, then in every atlas of the
// SpriteAtlases folder, and last as a loose PNG at that resource path.
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// A rectangle in pixels with its origin at the top-left, y down (texels, window pixels).
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<const Texture> texture, PixelRect rect, Vec2 pivot,
           std::array<float, 4> border, float pixelsPerUnit);

    const std::string& name() const { return m_name; }
    // None for the built-in white sprite (drawn as plain colour).
    const Texture* texture() const { return m_texture.get(); }
    const PixelRect& rect() const { return m_rect; }
    Vec2 pivot() const { return m_pivot; }
    const std::array<float, 4>& border() const { return m_border; }
    bool hasBorder() const {
        return m_border[0] > 0 || m_border[1] > 0 || m_border[2] > 0 || m_border[3] > 0;
    }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // Size in texels.
    Vec2 size() const { return {m_rect.w, m_rect.h}; }

    // See the class comment; none (and one warning per name) when nothing supplies it.
    static std::shared_ptr<const Sprite> Find(std::string_view name);
    // The whole PNG at a resource path (without extension) as a sprite, centred, 100
    // texels per unit.
    static std::shared_ptr<const Sprite> LoadLoose(std::string_view path);
    // A 1 x 1 white sprite, centred, 1 texel per unit.
    static const std::shared_ptr<const Sprite>& White();
    static void ClearCache();

private:
    std::string m_name;
    std::shared_ptr<const Texture> m_texture;
    PixelRect m_rect;
    Vec2 m_pivot;
    std::array<float, 4> m_border;
    float m_pixelsPerUnit;
};

} // namespace eng
