/*
 * Turns a sprite and its fill settings into one draw command. AppendDraw lets BeginCommand supply
 * the corners and colour, then adds the texture, border and fill data. pixelsPerUnit() links
 * texels to canvas units for both the native size and the drawn border, so the two scale together.
 */
#include "engine/ui/Image.h"

#include "engine/base/JsonRead.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // The lower limit keeps zero and negative values out of pixelsPerUnit(), which other methods
    // divide by.
    m_pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
}

float Image::pixelsPerUnit() const {
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100;
    const float spritePpu = m_sprite ? m_sprite->pixelsPerUnit() : 100;
    // A sprite at 200 texels per unit on a canvas with reference 100 and multiplier 1 gives 2, so
    // 64 texels cover 32 canvas units.
    return spritePpu / reference * m_pixelsPerUnitMultiplier;
}

void Image::SetNativeSize() {
    if (!m_sprite || !rectTransform()) return;
    rectTransform()->SetSize(m_sprite->size() / pixelsPerUnit());
}

void Image::AppendDraw(DrawList& list, const ScreenMap& map) const {
    // An empty fill adds no command at all; the other types ignore the fill amount.
    if (m_type == ImageType::Filled && m_fillAmount <= 0) return;
    DrawCommand* cmd = BeginCommand(list, map, DrawKind::Image);
    if (!cmd) return;
    const Sprite* sprite = m_sprite ? m_sprite.get() : Sprite::White().get();
    cmd->texture = sprite->texture();
    cmd->texels = sprite->rect();
    // Only the command falls back to Simple. m_type stays Sliced, so a bordered sprite set later
    // is sliced again.
    cmd->imageType = m_type == ImageType::Sliced && !sprite->hasBorder() ? ImageType::Simple : m_type;
    if (cmd->imageType == ImageType::Sliced) {
        // Border texels to canvas units, then to pixels along each side of the quad.
        const Rect r = rectTransform()->rect();
        const float ppu = pixelsPerUnit();
        // The length of the quad's bottom side over the rectangle's width gives pixels per canvas
        // unit, even when rotated. An empty rectangle yields 0 instead of a division by zero.
        const float xPixels = r.w > 0 ? (cmd->corners[3] - cmd->corners[0]).Length() / r.w : 0;
        const float yPixels = r.h > 0 ? (cmd->corners[1] - cmd->corners[0]).Length() / r.h : 0;
        cmd->border = sprite->border();
        // Even entries scale along the width, odd ones along the height. A border of 10 texels at
        // 2 texels per unit and 3 pixels per unit becomes 15 pixels.
        for (std::size_t i = 0; i < 4; ++i)
            cmd->borderPixels[i] = cmd->border[i] / ppu * (i % 2 == 0 ? xPixels : yPixels);
        cmd->fillCenter = m_fillCenter;
    }
    cmd->fillMethod = m_fillMethod;
    cmd->fillOrigin = m_fillOrigin;
    cmd->fillClockwise = m_fillClockwise;
    cmd->fillAmount = m_type == ImageType::Filled ? m_fillAmount : 1;
}

void Image::Load(const nlohmann::json& data) {
    Graphic::Load(data);
    if (auto name = json::Get<std::string>(data, "sprite", ""); !name.empty()) m_sprite = Sprite::Find(name);
    // A missing or unknown name matches none of the comparisons and leaves the current value, as
    // with the fill method and origin below.
    const std::string type = json::Get<std::string>(data, "imageType", "");
    if (type == "Simple") m_type = ImageType::Simple;
    if (type == "Sliced") m_type = ImageType::Sliced;
    if (type == "Filled") m_type = ImageType::Filled;
    const std::string method = json::Get<std::string>(data, "fillMethod", "");
    if (method == "Horizontal") m_fillMethod = FillMethod::Horizontal;
    if (method == "Vertical") m_fillMethod = FillMethod::Vertical;
    if (method == "Radial360") m_fillMethod = FillMethod::Radial360;
    // The origin by name, or by number (0 bottom, 1 right, 2 top, 3 left).
    if (auto o = data.find("fillOrigin"); o != data.end()) {
        // Clamped before the cast so the enum stays in range: 7 becomes 3, the left edge.
        if (o->is_number_integer()) m_fillOrigin = FillOrigin(std::clamp(o->get<int>(), 0, 3));
        const std::string name = o->is_string() ? o->get<std::string>() : "";
        if (name == "Bottom") m_fillOrigin = FillOrigin::Bottom;
        if (name == "Right") m_fillOrigin = FillOrigin::Right;
        if (name == "Top") m_fillOrigin = FillOrigin::Top;
        if (name == "Left") m_fillOrigin = FillOrigin::Left;
    }
    // Goes through the setter, so loaded data obeys the same limits as values set in code.
    SetFillAmount(json::Get(data, "fillAmount", m_fillAmount));
    m_fillClockwise = json::Get(data, "fillClockwise", m_fillClockwise);
    m_fillCenter = json::Get(data, "fillCenter", m_fillCenter);
    SetPixelsPerUnitMultiplier(json::Get(data, "pixelsPerUnitMultiplier", m_pixelsPerUnitMultiplier));
}

} // namespace eng
