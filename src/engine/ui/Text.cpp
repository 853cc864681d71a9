#include "engine/ui/Text.h"

#include "engine/base/JsonRead.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace eng {
namespace {
constexpr std::array<std::string_view, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};
// Marks runs outside every colour tag: they take the text's colour when drawn.
constexpr Color kUntinted{-1, -1, -1, -1};
} // namespace

TextAnchor TextAnchorFromName(std::string_view a_oName, TextAnchor a_eDefault) {
    for (std::size_t i = 0; i < kAnchorNames.size(); ++i) {
        if (kAnchorNames[i] == a_oName) return TextAnchor(i);
    }
    return a_eDefault;
}

void Text::SetText(std::string a_oText) {
    if (a_oText == m_oText) return;
    m_oText = std::move(a_oText);
    m_bParsed = false;
}

void Text::SetFontSize(float a_fSize) {
    m_fFontSize = a_fSize > 0 ? a_fSize : m_fFontSize;
}

void Text::SetRichText(bool a_bRich) {
    m_bRichText = a_bRich;
    m_bParsed = false;
}

void Text::Parse() const {
    if (m_bParsed) return;
    m_bParsed = true;
    if (m_bRichText) {
        ParseRichText(m_oText, kUntinted, 0, m_oPlain, m_oRuns);
    } else {
        m_oPlain = m_oText;
        m_oRuns.clear();
    }
}

const std::string& Text::displayedText() const {
    Parse();
    return m_oPlain;
}

float Text::preferredWidth() const {
    TextMeasureRequest request{displayedText(), m_oFont.get(), m_fFontSize, m_fLineSpacing, 0};
    return Renderer::Current() ? Renderer::Current()->MeasureText(request).x : EstimateTextSize(request).x;
}

float Text::preferredHeight() const {
    const float width = m_bWrap && rectTransform() ? rectTransform()->rect().w : 0;
    TextMeasureRequest request{displayedText(), m_oFont.get(), m_fFontSize, m_fLineSpacing, width};
    return Renderer::Current() ? Renderer::Current()->MeasureText(request).y : EstimateTextSize(request).y;
}

void Text::AppendDraw(DrawList& a_rList, const ScreenMap& a_rMap) const {
    Parse();
    if (m_oPlain.empty()) return;
    DrawCommand* cmd = BeginCommand(a_rList, a_rMap, DrawKind::Text);
    if (!cmd) return;
    const Rect r = rectTransform()->rect();
    const float pixelsPerUnit = r.h > 0 ? (cmd->corners[1] - cmd->corners[0]).Length() / r.h : 0;
    cmd->textBegin = std::uint32_t(a_rList.text.size());
    cmd->textLength = std::uint32_t(m_oPlain.size());
    a_rList.text.append(m_oPlain);
    cmd->runBegin = std::uint32_t(a_rList.runs.size());
    cmd->runCount = std::uint32_t(m_oRuns.size());
    for (const TextRun& run : m_oRuns) {
        TextRun& out = a_rList.runs.emplace_back(run);
        // A tag's colour replaces the text's colour; the text's alpha still fades it.
        out.color = run.color == kUntinted
                        ? cmd->color
                        : Color{run.color.r, run.color.g, run.color.b, run.color.a * cmd->color.a};
        out.size = (run.size > 0 ? run.size : m_fFontSize) * pixelsPerUnit;
    }
    cmd->font = m_oFont.get();
    cmd->fontSize = m_fFontSize * pixelsPerUnit;
    cmd->alignment = m_eAlignment;
    cmd->lineSpacing = m_fLineSpacing;
    cmd->wrap = m_bWrap;
}

void Text::Load(const nlohmann::json& a_oData) {
    Graphic::Load(a_oData);
    SetText(json::Get<std::string>(a_oData, "text", m_oText));
    if (auto name = json::Get<std::string>(a_oData, "font", ""); !name.empty()) m_oFont = Font::Load(name);
    SetFontSize(json::Get(a_oData, "fontSize", m_fFontSize));
    m_eAlignment = TextAnchorFromName(json::Get<std::string>(a_oData, "alignment", ""), m_eAlignment);
    m_fLineSpacing = json::Get(a_oData, "lineSpacing", m_fLineSpacing);
    SetRichText(json::Get(a_oData, "richText", m_bRichText));
    m_bWrap = json::Get(a_oData, "wrap", m_bWrap);
}

} // namespace eng
