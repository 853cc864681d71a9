#pragma once
// A string drawn in its object's rectangle: in a font (none: the back end's default
// face), a size in canvas units, the colour, an alignment inside the rectangle and a
// line spacing (a multiple of the font's line height). Lines break at the rectangle's
// width when wrap is on; text that does not fit overflows the rectangle. With richText
// on, the markup of engine/RichText.h styles parts of the string and is not shown.
#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Text : public Graphic {
public:
    const std::string& text() const { return m_oText; }
    void SetText(std::string a_oText);
    const std::shared_ptr<const Font>& font() const { return m_oFont; }
    void SetFont(std::shared_ptr<const Font> a_oFont) { m_oFont = std::move(a_oFont); }
    float fontSize() const { return m_fFontSize; }
    void SetFontSize(float a_fSize);
    TextAnchor alignment() const { return m_eAlignment; }
    void SetAlignment(TextAnchor a_eAlignment) { m_eAlignment = a_eAlignment; }
    float lineSpacing() const { return m_fLineSpacing; }
    void SetLineSpacing(float a_fSpacing) { m_fLineSpacing = a_fSpacing; }
    bool richText() const { return m_bRichText; }
    void SetRichText(bool a_bRich);
    bool wrap() const { return m_bWrap; }
    void SetWrap(bool a_bWrap) { m_bWrap = a_bWrap; }

    // The string as shown (markup removed).
    const std::string& displayedText() const;
    // The size the string takes in canvas units: on one line per paragraph for the width,
    // wrapped to the rectangle (when wrap is on) for the height. Measured by the current
    // renderer, else estimated.
    float preferredWidth() const;
    float preferredHeight() const;

    void AppendDraw(DrawList& a_rList, const ScreenMap& a_rMap) const override;
    void Load(const nlohmann::json& a_oData) override;

private:
    void Parse() const;
    std::string m_oText;
    std::shared_ptr<const Font> m_oFont;
    float m_fFontSize = 14;
    TextAnchor m_eAlignment = TextAnchor::UpperLeft;
    float m_fLineSpacing = 1;
    bool m_bRichText = true;
    bool m_bWrap = true;
    // The parsed markup, remade when the string changes; sizes in canvas units (0:
    // the text's size).
    mutable bool m_bParsed = false;
    mutable std::string m_oPlain;
    mutable std::vector<TextRun> m_oRuns;
};

// The alignment by name ("UpperLeft" ... "LowerRight"), or a_eDefault.
TextAnchor TextAnchorFromName(std::string_view a_oName, TextAnchor a_eDefault);

} // namespace eng
