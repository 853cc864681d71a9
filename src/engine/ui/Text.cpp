#include "engine/ui/Text.h"

#include "engine/base/JsonRead.h"
#include "engine/text/RichText.h"
#include "engine/text/UnicodeProps.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {
// The index of a name is cast straight to TextAnchor, so this order must match the enum's values.
constexpr std::array<std::string_view, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};
// Marks runs outside every colour tag: they take the text's colour when drawn.
constexpr Color kUntinted{-1, -1, -1, -1};
} // namespace

TextAnchor TextAnchorFromName(std::string_view name, TextAnchor fallback) {
    for (std::size_t i = 0; i < kAnchorNames.size(); ++i) {
        if (kAnchorNames[i] == name) return TextAnchor(i);
    }
    return fallback;
}

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_parsed = false;
}

void Text::SetFontSize(float size) {
    // A size that is not above 0 is ignored and the old one stays.
    m_fontSize = size > 0 ? size : m_fontSize;
}

void Text::SetRichText(bool rich) {
    m_richText = rich;
    m_parsed = false;
}

void Text::Parse() const {
    if (m_parsed) return;
    m_parsed = true;
    m_fitValid = false;
    if (m_richText) {
        ParseRichText(m_text, kUntinted, 0, m_plain, m_runs);
    } else {
        m_plain = m_text;
        m_runs.clear();
    }
}

const std::string& Text::displayedText() const {
    Parse();
    return m_plain;
}

float Text::preferredWidth() const {
    TextMeasureRequest request{displayedText(), m_font.get(), m_fontSize, m_lineSpacing, 0};
    return MeasureTextNow(request).x;
}

float Text::preferredHeight() const {
    const float width = m_wrap && rectTransform() ? rectTransform()->rect().w : 0;
    TextMeasureRequest request{displayedText(), m_font.get(), m_fontSize, m_lineSpacing, width};
    return MeasureTextNow(request).y;
}

namespace {
bool CanBreak(std::string_view text) {
    std::vector<CodePoint> cps;
    DecodeUtf8(text, cps);
    return std::any_of(cps.begin(), cps.end(), [](const CodePoint& cp) {
        const Script script = ScriptOf(cp.c);
        return IsSpace(cp.c) || script == Script::Cjk || script == Script::Thai;
    });
}
} // namespace

TextFit FitText(const TextMeasureRequest& request, Vec2 size) {
    TextMeasureRequest line = request;
    line.wrapWidth = 0;
    const float width = MeasureTextNow(line).x;
    if (width <= size.x) return {};
    // A back end that lays out at whole pixel sizes comes out a little wider or narrower
    // than the factor says: measured again, a few times at most.
    float shrink = size.x / width;
    for (int tries = 0; tries < 4 && shrink >= Text::kMinFitScale; ++tries) {
        TextMeasureRequest shrunk = line;
        shrunk.fontSize = request.fontSize * shrink;
        const float again = MeasureTextNow(shrunk).x;
        if (again <= size.x) break;
        shrink = std::min(shrink * size.x / again, shrink - 0.01f);
    }
    if (shrink >= Text::kMinFitScale) return {shrink, false};
    if (!CanBreak(request.text)) return {std::max(shrink, Text::kMinWordScale), false};
    // The largest of a few sizes whose wrapped lines fit; sizes in between change little.
    constexpr int kSteps = 4;
    for (int step = 0; step < kSteps; ++step) {
        const float scale = 1 - (1 - Text::kMinFitScale) * float(step) / kSteps;
        TextMeasureRequest wrapped = request;
        wrapped.fontSize = request.fontSize * scale;
        wrapped.wrapWidth = size.x;
        const Vec2 used = MeasureTextNow(wrapped);
        if (used.x <= size.x && used.y <= size.y) return {scale, true};
    }
    return {Text::kMinFitScale, true};
}

TextFit Text::Fit(Vec2 size) const {
    if (!m_bestFit || m_wrap || size.x <= 0) return {1, m_wrap};
    if (!m_fitValid || m_fitSize != m_fontSize || m_fitFont != m_font.get() || m_fitRect != size ||
        m_fitRenderer != Renderer::Current()) {
        m_fit = FitText({displayedText(), m_font.get(), m_fontSize, m_lineSpacing, 0}, size);
        m_fitValid = true;
        m_fitSize = m_fontSize;
        m_fitFont = m_font.get();
        m_fitRect = size;
        m_fitRenderer = Renderer::Current();
    }
    return m_fit;
}

void Text::AppendDraw(DrawList& list, const ScreenMap& map) const {
    Parse();
    if (m_plain.empty()) return;
    DrawCommand* cmd = BeginCommand(list, map, DrawKind::Text);
    if (!cmd) return;
    const Rect r = rectTransform()->rect();
    const float pixelsPerUnit = r.h > 0 ? (cmd->corners[1] - cmd->corners[0]).Length() / r.h : 0;
    const TextFit fitted = Fit({r.w, r.h});
    const float fit = fitted.scale;
    const float sizeToPixels = pixelsPerUnit * fit;
    cmd->textBegin = std::uint32_t(list.text.size());
    cmd->textLength = std::uint32_t(m_plain.size());
    list.text.append(m_plain);
    cmd->runBegin = std::uint32_t(list.runs.size());
    cmd->runCount = std::uint32_t(m_runs.size());
    for (const TextRun& run : m_runs) {
        TextRun& out = list.runs.emplace_back(run);
        // A tag's colour replaces the text's colour; the text's alpha still fades it.
        out.color = run.color == kUntinted
                        ? cmd->color
                        : Color{run.color.r, run.color.g, run.color.b, run.color.a * cmd->color.a};
        out.size = (run.size > 0 ? run.size : m_fontSize) * sizeToPixels;
    }
    cmd->font = m_font.get();
    cmd->fontSize = m_fontSize * sizeToPixels;
    // While its scale animates the text keeps the layout of its size at rest on its canvas
    // and is drawn scaled; once still it is laid out at the size it shows.
    if (pixelsPerUnit != m_lastPixelsPerUnit) {
        const Canvas* c = canvas();
        const float rest = c ? m_fontSize * fit * c->scaleFactor() : 0;
        if (rest > 0 && std::abs(rest - cmd->fontSize) > 0.01f) cmd->layoutSize = rest;
        m_lastPixelsPerUnit = pixelsPerUnit;
    }
    cmd->alignment = m_alignment;
    cmd->lineSpacing = m_lineSpacing;
    cmd->wrap = fitted.wrap;
}

void Text::Load(const nlohmann::json& data) {
    Graphic::Load(data);
    SetText(json::Get<std::string>(data, "text", m_text));
    // Without a font name the current font stays.
    if (auto name = json::Get<std::string>(data, "font", ""); !name.empty()) m_font = Font::Load(name);
    SetFontSize(json::Get(data, "fontSize", m_fontSize));
    // A missing or unknown name keeps the current alignment.
    m_alignment = TextAnchorFromName(json::Get<std::string>(data, "alignment", ""), m_alignment);
    m_lineSpacing = json::Get(data, "lineSpacing", m_lineSpacing);
    SetRichText(json::Get(data, "richText", m_richText));
    m_wrap = json::Get(data, "wrap", m_wrap);
    m_bestFit = json::Get(data, "bestFit", m_bestFit);
}

} // namespace eng
