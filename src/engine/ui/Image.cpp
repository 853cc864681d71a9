#include "engine/ui/Image.h"

#include "engine/base/JsonRead.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

void Image::SetFillAmount(float a_fAmount) {
    m_fFillAmount = std::clamp(a_fAmount, 0.0f, 1.0f);
}

void Image::SetPixelsPerUnitMultiplier(float a_fMultiplier) {
    m_fPixelsPerUnitMultiplier = std::max(a_fMultiplier, 0.01f);
}

float Image::pixelsPerUnit() const {
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100;
    const float spritePpu = m_oSprite ? m_oSprite->pixelsPerUnit() : 100;
    return spritePpu / reference * m_fPixelsPerUnitMultiplier;
}

void Image::SetNativeSize() {
    if (!m_oSprite || !rectTransform()) return;
    rectTransform()->SetSize(m_oSprite->size() / pixelsPerUnit());
}

void Image::AppendDraw(DrawList& a_rList, const ScreenMap& a_rMap) const {
    if (m_eType == ImageType::Filled && m_fFillAmount <= 0) return;
    DrawCommand* cmd = BeginCommand(a_rList, a_rMap, DrawKind::Image);
    if (!cmd) return;
    const Sprite* sprite = m_oSprite ? m_oSprite.get() : Sprite::White().get();
    cmd->texture = sprite->texture();
    cmd->texels = sprite->rect();
    cmd->imageType = m_eType == ImageType::Sliced && !sprite->hasBorder() ? ImageType::Simple : m_eType;
    if (cmd->imageType == ImageType::Sliced) {
        // Border texels to canvas units, then to pixels along each side of the quad.
        const Rect r = rectTransform()->rect();
        const float ppu = pixelsPerUnit();
        const float xPixels = r.w > 0 ? (cmd->corners[3] - cmd->corners[0]).Length() / r.w : 0;
        const float yPixels = r.h > 0 ? (cmd->corners[1] - cmd->corners[0]).Length() / r.h : 0;
        cmd->border = sprite->border();
        for (std::size_t i = 0; i < 4; ++i)
            cmd->borderPixels[i] = cmd->border[i] / ppu * (i % 2 == 0 ? xPixels : yPixels);
        cmd->fillCenter = m_bFillCenter;
    }
    cmd->fillMethod = m_eFillMethod;
    cmd->fillOrigin = m_eFillOrigin;
    cmd->fillClockwise = m_bFillClockwise;
    cmd->fillAmount = m_eType == ImageType::Filled ? m_fFillAmount : 1;
}

void Image::Load(const nlohmann::json& a_oData) {
    Graphic::Load(a_oData);
    if (auto name = json::Get<std::string>(a_oData, "sprite", ""); !name.empty())
        m_oSprite = Sprite::Find(name);
    const std::string type = json::Get<std::string>(a_oData, "imageType", "");
    if (type == "Simple") m_eType = ImageType::Simple;
    if (type == "Sliced") m_eType = ImageType::Sliced;
    if (type == "Filled") m_eType = ImageType::Filled;
    const std::string method = json::Get<std::string>(a_oData, "fillMethod", "");
    if (method == "Horizontal") m_eFillMethod = FillMethod::Horizontal;
    if (method == "Vertical") m_eFillMethod = FillMethod::Vertical;
    if (method == "Radial360") m_eFillMethod = FillMethod::Radial360;
    // The origin by name, or by number (0 bottom, 1 right, 2 top, 3 left).
    if (auto o = a_oData.find("fillOrigin"); o != a_oData.end()) {
        if (o->is_number_integer()) m_eFillOrigin = FillOrigin(std::clamp(o->get<int>(), 0, 3));
        const std::string name = o->is_string() ? o->get<std::string>() : "";
        if (name == "Bottom") m_eFillOrigin = FillOrigin::Bottom;
        if (name == "Right") m_eFillOrigin = FillOrigin::Right;
        if (name == "Top") m_eFillOrigin = FillOrigin::Top;
        if (name == "Left") m_eFillOrigin = FillOrigin::Left;
    }
    SetFillAmount(json::Get(a_oData, "fillAmount", m_fFillAmount));
    m_bFillClockwise = json::Get(a_oData, "fillClockwise", m_bFillClockwise);
    m_bFillCenter = json::Get(a_oData, "fillCenter", m_bFillCenter);
    SetPixelsPerUnitMultiplier(json::Get(a_oData, "pixelsPerUnitMultiplier", m_fPixelsPerUnitMultiplier));
}

} // namespace eng
