#pragma once
// A string drawn in its object's rectangle: in a font (none: the back end's default
// face), a size in canvas units, the colour, an alignment inside the rectangle and a
// line spacing (a multiple of the font's line height). Lines break at the rectangle's
// width when wrap is on; text that does not fit overflows the rectangle, unless bestFit
// fits a one-line text (wrap off) to its rectangle (translations of a button label run
// longer than the original; see FitText). With richText on, the markup of
// engine/RichText.h styles parts of the string and is not shown.
#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// How a text sits in its rectangle: the factor on its sizes, and whether its lines wrap
// to the rectangle's width.
struct TextFit {
    float scale = 1;
    bool wrap = false;
    bool operator==(const TextFit&) const = default;
};

// Fits a one-line text (request's wrapWidth unused) into a rectangle of that size. A text
// wider than the rectangle shrinks, down to kMinFitScale of its size; one that would need
// less and can break (at a space, between Han and kana, between Thai words) wraps onto
// more lines instead, at the largest size from 1 down to kMinFitScale whose lines fit the
// rectangle (kMinFitScale when none does). A single word no line can hold at
// kMinFitScale shrinks further, down to kMinWordScale. Measured by the current renderer,
// else estimated.
TextFit FitText(const TextMeasureRequest& request, Vec2 size);

class Text : public Graphic {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    const std::shared_ptr<const Font>& font() const { return m_font; }
    void SetFont(std::shared_ptr<const Font> font) { m_font = std::move(font); }
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    bool richText() const { return m_richText; }
    void SetRichText(bool rich);
    bool wrap() const { return m_wrap; }
    void SetWrap(bool wrap) { m_wrap = wrap; }
    bool bestFit() const { return m_bestFit; }
    void SetBestFit(bool fit) { m_bestFit = fit; }
    static constexpr float kMinFitScale = 0.8f;
    static constexpr float kMinWordScale = 0.6f;

    // The string as shown (markup removed).
    const std::string& displayedText() const;
    // The size the string takes in canvas units: on one line per paragraph for the width,
    // wrapped to the rectangle (when wrap is on) for the height. Measured by the current
    // renderer, else estimated.
    float preferredWidth() const;
    float preferredHeight() const;

    void AppendDraw(DrawList& list, const ScreenMap& map) const override;
    void Load(const nlohmann::json& data) override;

private:
    void Parse() const;
    // How bestFit fits the text in a rectangle of that size (as set without bestFit).
    TextFit Fit(Vec2 size) const;
    std::string m_text;
    std::shared_ptr<const Font> m_font;
    float m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1;
    bool m_richText = true;
    bool m_wrap = true;
    bool m_bestFit = false;
    // The parsed markup, remade when the string changes; sizes in canvas units (0:
    // the text's size).
    mutable bool m_parsed = false;
    mutable std::string m_plain;
    mutable std::vector<TextRun> m_runs;
    // Window pixels per canvas unit when last drawn: a change from one frame to the next
    // means the text's scale is animating.
    mutable float m_lastPixelsPerUnit = 0;
    // The fit bestFit last found, for this string, size, font, rectangle and renderer.
    mutable TextFit m_fit;
    mutable bool m_fitValid = false;
    mutable float m_fitSize = 0;
    mutable Vec2 m_fitRect;
    mutable const void* m_fitFont = nullptr;
    mutable const void* m_fitRenderer = nullptr;
};

// The alignment by name ("UpperLeft" ... "LowerRight"), or fallback.
TextAnchor TextAnchorFromName(std::string_view name, TextAnchor fallback);

} // namespace eng
